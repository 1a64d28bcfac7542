#pragma once

namespace Parlune::UI {

// A display of a countdown (text, ring, ...), driven by the TimerView above it. Implemented by components.
class ITimeProgressView {
public:
    virtual ~ITimeProgressView() = default;
    // The countdown's full length and the seconds still to run.
    virtual void DisplayTimeProgress(int totalSeconds, int elapsedSeconds) = 0;
};

} // namespace Parlune::UI

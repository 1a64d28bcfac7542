#pragma once

#include "foundation/types/ITimerListener.h"
#include "foundation/ui/widgets/ITimeProgressView.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/WeakRef.h"

#include <vector>

namespace Parlune::UI {

// A countdown driven by the game clock's one-second tick, shown by every ITimeProgressView on its object and
// below it (found once when it wakes, inactive ones included, in hierarchy order).
//
// It advances only while enabled: it hears the tick on the event bus, which runs only while the device is online
// and the internet time is known, so an owner that knows the real end time sets the countdown again when it
// resumes. OnCompleted is raised once per countdown, before the displays show 0. Main thread only.
class TimerView : public Engine::Component, public Timers::ITimerListener {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Starts or resets the countdown with `elapsedSeconds` still to run (the name is the countdown's own: it
    // holds what is left) and shows it; exactly 0 left raises OnCompleted at once.
    void SetTimer(int totalSeconds, int elapsedSeconds);
    // One second less; reaching 0 (or less) clamps to 0 and raises OnCompleted, then the displays show it.
    // Nothing at 0.
    void OnTimerTick() override;

    int TotalSeconds() const { return _totalSeconds; }
    int RemainingSeconds() const { return _elapsedSeconds; }

    Engine::Event<> OnCompleted;

private:
    void Display();

    std::vector<Engine::WeakRef<ITimeProgressView>> _timeProgressViews;
    int _totalSeconds = 0;
    int _elapsedSeconds = 0; // the seconds still to run
};

} // namespace Parlune::UI

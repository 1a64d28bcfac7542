#pragma once

#include "foundation/ui/widgets/ITimeProgressView.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"

#include <string>

namespace Ui {
class Text;
}

namespace Parlune::UI {

// A countdown as text, "hh:mm:ss": hours of the day, minutes and seconds, two digits each. Whole days are not
// shown (25 hours read 01:00:00) and neither is a sign (-5 seconds read 00:00:05).
class TextTimeProgressView : public Engine::Component, public ITimeProgressView {
public:
    // Scene data.
    void SetText(Ui::Text& text) { _txtTimeProgress = Engine::WeakRef<Ui::Text>(text); }

    // `totalSeconds` is not shown.
    void DisplayTimeProgress(int totalSeconds, int elapsedSeconds) override;

    static std::string Format(int seconds);

private:
    Engine::WeakRef<Ui::Text> _txtTimeProgress;
};

} // namespace Parlune::UI

#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Vector2.h"

#include <string>

namespace Ui {
class RectTransform;
class Text;
} // namespace Ui

namespace Parlune::UI {

// After a chapter ends and nobody else is online: a card headed "<name> is offline" that leads back to the
// profile cards (its button is scene content). The card waits below the screen as SelectNextChatView's does,
// stays hidden until it slides in 1.1 s after Show, and rests 0.5 s later. Main thread only.
class NextSwipeView : public Engine::Component {
public:
    static constexpr float SHOW_DELAY = 1.1f;     // seconds
    static constexpr float SLIDE_DURATION = 0.5f; // seconds

    // Scene data, set before the view wakes; the card is built inactive.
    void SetParts(Ui::Text& header, Ui::RectTransform& message);

    void Awake() override;

    // Activates the view with its card at the waiting place, sets the heading "<npcName> is offline" and,
    // 1.1 s later, shows the card and slides it to its resting place.
    void Show(const std::string& npcName);
    // Deactivates the view and its card at once.
    void Hide();

    Ui::Vector2 StartMessagePos() const { return _startMessagePos; }
    Ui::Vector2 EndMessagePos() const { return _endMessagePos; }

private:
    Engine::Routine ShowMessageDelayed();

    Engine::WeakRef<Ui::Text> _txtHeader;
    Engine::WeakRef<Ui::RectTransform> _message;
    Ui::Vector2 _startMessagePos;
    Ui::Vector2 _endMessagePos;
};

} // namespace Parlune::UI

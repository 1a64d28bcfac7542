#pragma once

#include "foundation/ui/GameScreenId.h"
#include "platform/engine/Component.h"
#include "platform/ui/UiEvent.h"

namespace Parlune::Screens {

// A navigation link wired in the scene: buttons and list cells call it to go to one screen.
// Main thread only; the screen manager must exist when a link is followed.
class LinkToScreen : public Engine::Component {
public:
    explicit LinkToScreen(GameScreenId screenId = GameScreenId::Undefined) : _screenId(screenId) {}

    GameScreenId TargetScreenId() const { return _screenId; }
    void SetTargetScreenId(GameScreenId screenId) { _screenId = screenId; }
    // Scene wiring, run just before the switch; may have no listeners.
    Ui::UiEvent<>& OnBeforeSwitch() { return _onBeforeSwitch; }

    // OnBeforeSwitch, then ShowScreen(target).
    void GoToScreen();
    // OnBeforeSwitch, then ShowOverlayScreen(target).
    void GoToScreenOverlay();
    // HideOverlayScreen only: the base screen is never touched.
    void HideCurrentScreen();

private:
    GameScreenId _screenId;
    Ui::UiEvent<> _onBeforeSwitch;
};

} // namespace Parlune::Screens

#pragma once

#include "foundation/types/IInputBlockListener.h"
#include "foundation/ui/GameScreenId.h"
#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/UiEvent.h"

namespace Ui {
class RectTransform;
}

namespace Parlune::UI {

// Swallows touches between a swipe that makes a match and the match screen: the block panel, a
// full-screen rectangle above the screens, is active from IInputBlockListener::OnInputBlock(true) until
// the Match screen is shown (as base or overlay). Put the component on an object that stays active,
// with the panel below it. While enabled it follows the event bus and ScreenManager::OnShowScreen.
// Main thread only.
class InputBlocker : public Engine::Component, public Types::IInputBlockListener {
public:
    // Scene data.
    void SetBlockPanel(Ui::RectTransform& blockPanel) { _blockPanel = Engine::WeakRef<Ui::RectTransform>(blockPanel); }

    void OnEnable() override;
    void OnDisable() override;

    void OnInputBlock(bool isBlock) override;
    // Match shown: the panel goes; other screens leave it as it is.
    void OnShowScreen(Screens::GameScreenId screenId, bool isOverlay);
    void ToggleBlockPanel(bool value);

private:
    Engine::WeakRef<Ui::RectTransform> _blockPanel;
    Ui::UiEvent<Screens::GameScreenId, bool>::Token _showScreenToken = 0;
};

} // namespace Parlune::UI

/*
 * Drives the block panel from two sources: the event bus can switch it on or off, while the
 * shown-screen event can only switch it off. Both are attached in OnEnable, detached in OnDisable,
 * and end in ToggleBlockPanel.
 */
#include "foundation/ui/InputBlocker.h"

#include "foundation/events/EventBus.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Parlune::UI {

using Core::Events::EventBus;
using Screens::GameScreenId;

void InputBlocker::OnEnable() {
    EventBus::Subscribe(this);
    // The event is static and the listener captures this, so the token must be kept for OnDisable
    // to remove it.
    _showScreenToken = Screens::ScreenManager::OnShowScreen().AddListener(
        [this](GameScreenId screenId, bool isOverlay) { OnShowScreen(screenId, isOverlay); });
}

void InputBlocker::OnDisable() {
    EventBus::Unsubscribe(this);
    Screens::ScreenManager::OnShowScreen().RemoveListener(_showScreenToken);
}

void InputBlocker::OnInputBlock(bool isBlock) {
    ToggleBlockPanel(isBlock);
}

void InputBlocker::OnShowScreen(GameScreenId screenId, bool isOverlay) {
    (void)isOverlay;
    if (screenId == GameScreenId::Match) {
        ToggleBlockPanel(false);
    }
}

void InputBlocker::ToggleBlockPanel(bool value) {
    if (Ui::RectTransform* panel = _blockPanel.Get()) {
        panel->GetGameObject().SetActive(value);
    }
}

} // namespace Parlune::UI

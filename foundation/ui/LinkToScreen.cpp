/*
 * Forwards navigation requests to the one ScreenManager, looked up again on each call.
 */
#include "foundation/ui/LinkToScreen.h"

#include "foundation/ui/ScreenManager.h"

namespace Parlune::Screens {

void LinkToScreen::GoToScreen() {
    // Invoked before the lookup, so listeners run even when there is no manager and no switch
    // follows.
    _onBeforeSwitch.Invoke();
    if (ScreenManager* manager = ScreenManager::Instance()) {
        manager->ShowScreen(_screenId);
    }
}

void LinkToScreen::GoToScreenOverlay() {
    _onBeforeSwitch.Invoke();
    if (ScreenManager* manager = ScreenManager::Instance()) {
        manager->ShowOverlayScreen(_screenId);
    }
}

void LinkToScreen::HideCurrentScreen() {
    if (ScreenManager* manager = ScreenManager::Instance()) {
        manager->HideOverlayScreen();
    }
}

} // namespace Parlune::Screens

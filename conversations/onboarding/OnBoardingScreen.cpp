/*
 * Ties the end of the onboarding view to the login screen: Show starts the view, and its end event
 * comes back through a listener that asks the screen manager for the next screen. A zero token
 * means no listener is held, so enabling twice still adds only one.
 */
#include "conversations/onboarding/OnBoardingScreen.h"

#include "conversations/onboarding/OnBoardingView.h"
#include "foundation/ui/ScreenManager.h"

namespace Parlune::Screens {

void OnBoardingScreen::SetOnBoardingView(UI::OnBoardingView& view) {
    // The token belongs to the old view's event, so it must be given back before the view is
    // replaced.
    Unsubscribe();
    _onBoardingView = Engine::WeakRef<UI::OnBoardingView>(view);
    if (IsActiveAndEnabled()) {
        Subscribe();
    }
}

void OnBoardingScreen::Show() {
    GameScreen::Show();
    if (UI::OnBoardingView* view = _onBoardingView.Get()) {
        view->Show();
    }
}

void OnBoardingScreen::OnEnable() {
    Subscribe();
}

void OnBoardingScreen::OnDisable() {
    Unsubscribe();
}

void OnBoardingScreen::Subscribe() {
    if (UI::OnBoardingView* view = _onBoardingView.Get(); view != nullptr && _endToken == 0) {
        _endToken = view->OnOnBoardingEnd.AddListener(*this, [this] { OnOnBoardingEnd(); });
    }
}

void OnBoardingScreen::Unsubscribe() {
    if (UI::OnBoardingView* view = _onBoardingView.Get(); view != nullptr && _endToken != 0) {
        view->OnOnBoardingEnd.RemoveListener(_endToken);
    }
    // Cleared even when the view is already gone, or Subscribe would refuse the next one.
    _endToken = 0;
}

void OnBoardingScreen::OnOnBoardingEnd() {
    if (ScreenManager* manager = ScreenManager::Instance()) {
        manager->ShowScreen(GameScreenId::Login);
    }
}

} // namespace Parlune::Screens

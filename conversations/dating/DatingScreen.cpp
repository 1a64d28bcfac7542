/*
 * Runs the delayed loading indicator of the date overlay. Showing the screen starts a coroutine
 * that turns the indicator on after the delay; the view's ready event or hiding the screen cancels
 * it and turns the indicator off. The event subscription follows the component's enabled state,
 * not Show and Hide.
 */
#include "conversations/dating/DatingScreen.h"

#include "conversations/dating/DatingView.h"
#include "platform/engine/GameObject.h"

namespace Parlune::Screens {

void DatingScreen::Show() {
    GameScreen::Show();
    StopLoadingInfo();
    _showLoadingInfo = StartCoroutine(ShowLoadingInfo());
}

void DatingScreen::Hide() {
    GameScreen::Hide();
    StopLoadingInfo();
    if (_parts.LoadingObject != nullptr) {
        _parts.LoadingObject->SetActive(false);
    }
}

void DatingScreen::SetParts(const Parts& parts) {
    Unsubscribe();
    _parts = parts;
    // A disabled screen leaves this to OnEnable; subscribing in both places would add the listener
    // twice and lose the first token.
    if (IsActiveAndEnabled()) {
        Subscribe();
    }
}

void DatingScreen::OnEnable() {
    Subscribe();
}

void DatingScreen::OnDisable() {
    Unsubscribe();
}

void DatingScreen::Subscribe() {
    if (_parts.DatingView != nullptr) {
        _readySource = Engine::WeakRef<Chat::DatingView>(*_parts.DatingView);
        _readyToken = _parts.DatingView->OnDatingReady.AddListener(*this, [this] { OnDatingReady(); });
    }
}

void DatingScreen::Unsubscribe() {
    // Goes by the view that was subscribed to, which may differ from the one now in _parts. A zero
    // token means there is nothing to remove, so a repeated call does nothing.
    if (Chat::DatingView* view = _readySource.Get(); view != nullptr && _readyToken != 0) {
        view->OnDatingReady.RemoveListener(_readyToken);
    }
    _readyToken = 0;
}

void DatingScreen::OnDatingReady() {
    StopLoadingInfo();
    if (_parts.LoadingObject != nullptr) {
        _parts.LoadingObject->SetActive(false);
    }
}

Engine::Routine DatingScreen::ShowLoadingInfo() {
    co_await Engine::WaitForSeconds(LOADING_INFO_DELAY);
    if (_parts.LoadingObject != nullptr) {
        _parts.LoadingObject->SetActive(true);
    }
    _showLoadingInfo = {};
}

void DatingScreen::StopLoadingInfo() {
    if (_showLoadingInfo.IsRunning()) {
        StopCoroutine(_showLoadingInfo);
    }
    _showLoadingInfo = {};
}

} // namespace Parlune::Screens

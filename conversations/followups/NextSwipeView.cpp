/*
 * Slides a card in from below the screen some time after the view is shown. Awake measures the
 * resting and waiting places, Show puts the card at the waiting place and starts a coroutine, and
 * the coroutine reveals the card and moves it up.
 */
#include "conversations/followups/NextSwipeView.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace Parlune::UI {

void NextSwipeView::SetParts(Ui::Text& header, Ui::RectTransform& message) {
    _txtHeader = Engine::WeakRef<Ui::Text>(header);
    _message = Engine::WeakRef<Ui::RectTransform>(message);
}

void NextSwipeView::Awake() {
    Ui::RectTransform* message = _message.Get();
    if (message == nullptr) {
        return;
    }
    // The resting place is wherever the scene put the card, so it has to be read before Show first
    // moves it.
    _endMessagePos = message->AnchoredPosition();
    // Whole-pixel half height, as the phone's layout rounds it.
    _startMessagePos = {0.0f, static_cast<float>(-Ui::Screen::Height() / 2) - message->Size().Y};
}

void NextSwipeView::Show(const std::string& npcName) {
    GetGameObject().SetActive(true);
    if (Ui::RectTransform* message = _message.Get()) {
        message->SetAnchoredPosition(_startMessagePos);
    }
    if (Ui::Text* header = _txtHeader.Get()) {
        header->SetText(npcName + " is offline");
    }
    StartCoroutine(ShowMessageDelayed());
}

Engine::Routine NextSwipeView::ShowMessageDelayed() {
    co_await Engine::WaitForSeconds(SHOW_DELAY);
    // Looked up again after the wait, since the card may have been destroyed in the meantime.
    Ui::RectTransform* message = _message.Get();
    if (message == nullptr) {
        co_return;
    }
    message->GetGameObject().SetActive(true);
    Tween::Tweens::AnchorPos(*message, _endMessagePos, SLIDE_DURATION).SetEase(Tween::Ease::OutCubic);
}

void NextSwipeView::Hide() {
    GetGameObject().SetActive(false);
    // The card is switched off on its own as well; otherwise the next Show would activate the view
    // with its card already visible during the delay.
    if (Ui::RectTransform* message = _message.Get()) {
        message->GetGameObject().SetActive(false);
    }
}

} // namespace Parlune::UI

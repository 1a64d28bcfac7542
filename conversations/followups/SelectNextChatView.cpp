/*
 * Runs a card that offers other characters to chat with. SetParts stores the parts, then Awake
 * records the resting and waiting places and hides the card. Show puts the card at its waiting
 * place, fills it through SetMessageData and starts a coroutine that calls ShowMessage after the
 * delay. Awake must have measured the card before Show moves it, because both positions come from
 * that one measurement.
 */
#include "conversations/followups/SelectNextChatView.h"

#include "conversations/followups/NextChatElement.h"
#include "foundation/types/INpcModel.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace Parlune::UI {

void SelectNextChatView::SetParts(Ui::Text& header, Ui::RectTransform& message,
                                  std::vector<NextChatElement*> elements) {
    _txtHeader = Engine::WeakRef<Ui::Text>(header);
    _message = Engine::WeakRef<Ui::RectTransform>(message);
    _nextChatElemetns.clear();
    for (NextChatElement* element : elements) {
        // Null entries are dropped, so later buttons move up: {a, null, b} leaves two buttons, and
        // the second candidate gets b.
        if (element != nullptr) {
            _nextChatElemetns.emplace_back(*element);
        }
    }
}

void SelectNextChatView::Awake() {
    Ui::RectTransform* message = _message.Get();
    if (message == nullptr) {
        return;
    }
    // Read before anything moves the card, or the slide would end at the wrong place. With a
    // screen 1921 high and a card 300 high, the half height is cut to 960 and the waiting y is
    // -960 - 300 = -1260.
    _endMessagePosition = message->AnchoredPosition();
    // Whole-pixel half height, as the phone's layout rounds it.
    _startMessagePos = {0.0f, static_cast<float>(-Ui::Screen::Height() / 2) - message->Size().Y};
    message->GetGameObject().SetActive(false);
}

void SelectNextChatView::Show(const std::string& npcName, const std::vector<Types::INpcModel*>& candidates) {
    GetGameObject().SetActive(true);
    if (Ui::RectTransform* message = _message.Get()) {
        message->GetGameObject().SetActive(true);
        message->SetAnchoredPosition(_startMessagePos);
    }
    SetMessageData(npcName, candidates);
    StartCoroutine(ShowMessageDelayed());
}

void SelectNextChatView::SetMessageData(const std::string& npcName, const std::vector<Types::INpcModel*>& candidates) {
    if (Ui::Text* header = _txtHeader.Get()) {
        header->SetText(npcName + " is offline");
    }
    // Hiding all buttons first keeps a shorter list from leaving buttons of an earlier showing
    // visible.
    for (auto& element : _nextChatElemetns) {
        if (NextChatElement* live = element.Get()) {
            live->GetGameObject().SetActive(false);
        }
    }
    Tools::IPhotoDataService* photos = _photoDataService.Service();
    // Pairs by index and stops at the shorter list. A null candidate leaves its own button hidden
    // and does not shift the ones after it.
    for (size_t i = 0; i < candidates.size() && i < _nextChatElemetns.size(); ++i) {
        NextChatElement* element = _nextChatElemetns[i].Get();
        if (element == nullptr || candidates[i] == nullptr) {
            continue;
        }
        element->GetGameObject().SetActive(true);
        if (Ui::Image* avatar = element->Avatar()) {
            // Without the photo service the sprite is cleared, so a reused button does not keep
            // the previous character's face.
            avatar->SetSprite(photos != nullptr ? photos->GetSmallAvatar(candidates[i]->NpcName()) : nullptr);
        }
        element->SetNpcModel(candidates[i]);
    }
}

Engine::Routine SelectNextChatView::ShowMessageDelayed() {
    co_await Engine::WaitForSeconds(SHOW_DELAY);
    ShowMessage();
}

void SelectNextChatView::ShowMessage() {
    Ui::RectTransform* message = _message.Get();
    if (message == nullptr) {
        return;
    }
    // Show has already done this; it matters when ShowMessage is called on its own.
    message->GetGameObject().SetActive(true);
    Tween::Tweens::AnchorPos(*message, _endMessagePosition, SLIDE_DURATION).SetEase(Tween::Ease::OutCubic);
}

void SelectNextChatView::Hide() {
    GetGameObject().SetActive(false);
    if (Ui::RectTransform* message = _message.Get()) {
        message->GetGameObject().SetActive(false);
    }
}

} // namespace Parlune::UI

/*
 * Shows whether an answer button carries a price. Both Check methods drive the same badge and then
 * record their own flag, so the later call decides what the badge shows, whatever the other flag
 * holds.
 */
#include "conversations/chat/ChatButton.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Parlune::UI {

void ChatButton::Awake() {
    _remoteConfig.Service();
}

void ChatButton::CheckIfPayed(bool isPayed) {
    ShowBadge(isPayed, AnswerPrice());
    IsPayed = isPayed;
}

void ChatButton::CheckIfExtraPayed(bool isExtraPayed) {
    ShowBadge(isExtraPayed, ExtraAnswerPrice());
    IsExtraPayed = isExtraPayed;
}

int ChatButton::AnswerPrice() {
    // Looked up on each call; without a config service the price is 0.
    Remote::IRemoteConfig* remote = _remoteConfig.Service();
    return remote ? remote->ConfigData().AnswerPrice() : 0;
}

int ChatButton::ExtraAnswerPrice() {
    Remote::IRemoteConfig* remote = _remoteConfig.Service();
    return remote ? remote->ConfigData().ExtraAnswerPrice() : 0;
}

void ChatButton::ShowBadge(bool shown, int price) {
    if (_parts.PayedRoot) {
        _parts.PayedRoot->SetActive(shown);
    }
    if (_parts.TextRect) {
        _parts.TextRect->SetSizeDelta(shown ? PAYED_SIZE_DELTA : NORMAL_SIZE_DELTA);
    }
    // Written even while the badge is hidden, so the text follows the latest call.
    if (_parts.TxtPrice) {
        _parts.TxtPrice->SetText(std::to_string(price));
    }
}

} // namespace Parlune::UI

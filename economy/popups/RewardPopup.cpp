/*
 * Runs each showing around _hiding and the _slide tween: Show lowers the flag and slides the panel
 * in, AnimateAndHidePopup raises it and slides the panel out, and the end of that slide calls
 * Hide, which pays. The count is read once for the text and again for the payment, so _rewardCount
 * must stay unchanged while the panel is up.
 */
#include "economy/popups/RewardPopup.h"

#include "economy/gems/GemData.h"
#include "economy/popups/PopupSlide.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Parlune::Core {

using Engine::WeakRefs::WeakOf;

void RewardPopup::SetParts(const Parts& parts) {
    _txtRewardCount = WeakOf(parts.TxtRewardCount);
    _btnCollect = WeakOf(parts.BtnCollect);
    _content = WeakOf(parts.Content);
}

void RewardPopup::Start() {
    if (Ui::Button* button = _btnCollect.Get()) {
        button->OnClick().AddListener(*this, [this] { OnBtnCollectClicked(); });
    }
}

void RewardPopup::Show() {
    if (_hiding) {
        // The previous showing is still sliding out: it hides (and pays) now rather than in the middle of this one.
        _slide.Complete();
    }
    _slide.Kill();
    _hiding = false;
    SetUiRootActive(true);
    if (Ui::Text* count = _txtRewardCount.Get()) {
        count->SetText(std::to_string(_rewardCount));
    }
    if (Ui::RectTransform* content = _content.Get()) {
        _slide = PopupSlide::In(*content);
    }
}

void RewardPopup::Hide() {
    SetUiRootActive(false);
    if (_gemData) {
        _gemData->Add(_rewardCount);
    }
}

void RewardPopup::OnBtnCollectClicked() {
    if (_hiding) {
        return;
    }
    // The flag is still down while the subscribers run, so one that starts the slide-out itself
    // turns the next call into a no-op.
    _onBeforeCollect.Invoke();
    AnimateAndHidePopup();
}

void RewardPopup::AnimateAndHidePopup() {
    if (_hiding) {
        return;
    }
    _hiding = true;
    _slide.Kill();
    Ui::RectTransform* content = _content.Get();
    // With no panel there is no slide to wait for, so the payment happens within this call.
    if (content == nullptr) {
        Hide();
        return;
    }
    _slide = PopupSlide::Out(*content).OnComplete([this] { Hide(); });
}

RewardPopup::SubscriptionId RewardPopup::SubscribeOnBeforeCollect(MulticastEvent<>::Handler handler) {
    return _onBeforeCollect.Subscribe(std::move(handler));
}

void RewardPopup::UnsubscribeOnBeforeCollect(SubscriptionId id) {
    _onBeforeCollect.Unsubscribe(id);
}

} // namespace Parlune::Core

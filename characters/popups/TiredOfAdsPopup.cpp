/*
 * Decides after a chapter end whether to offer the advert removal, and animates the panel in and
 * out. The chapter-end event leads to Show; the close button and a matching purchase both lead to
 * AnimateAndHide, which ends in Hide once the panel has shrunk. One tween handle and the _hiding
 * flag are shared by these paths, so each stops the running tween before changing direction.
 */
#include "characters/popups/TiredOfAdsPopup.h"

#include "characters/NpcData.h"
#include "economy/purchases/PurchaseData.h"
#include "foundation/events/EventBus.h"
#include "foundation/remote/IRemoteConfigData.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace Parlune::Core::Popups {

void TiredOfAdsPopup::SetParts(Parts parts) {
    _btnClose =
        parts.BtnClose != nullptr ? Engine::WeakRef<Ui::Button>(*parts.BtnClose) : Engine::WeakRef<Ui::Button>();
    _underlay = parts.Underlay != nullptr ? Engine::WeakRef<Ui::RectTransform>(*parts.Underlay)
                                          : Engine::WeakRef<Ui::RectTransform>();
    _selectedNpc = std::move(parts.SelectedNpc);
    _noAdsItem = std::move(parts.NoAdsItem);
    _animationTime = parts.AnimationTime;
}

void TiredOfAdsPopup::OnEnable() {
    Events::EventBus::Subscribe(this);
}

void TiredOfAdsPopup::OnDisable() {
    Events::EventBus::Unsubscribe(this);
}

void TiredOfAdsPopup::Start() {
    if (const Remote::IRemoteConfig* remote = _remoteConfig.Service()) {
        // Without the remote config the start chapter stays 0, and the remaining conditions decide
        // alone.
        _intersititalStartChapter = remote->ConfigData().InerstitialStartChapter();
    }
    if (Ui::Button* close = _btnClose.Get()) {
        close->OnClick().AddListener(*this, [this] { AnimateAndHide(); });
    }
}

void TiredOfAdsPopup::OnChapterEndPopupHided(bool hidedFromRewardButton) {
    if (hidedFromRewardButton || _selectedNpc == nullptr || _selectedNpc->Model() == nullptr) {
        return;
    }
    const Advertisement::IAdsService* ads = _ads.Service();
    const int progress = _selectedNpc->StoryProgress();
    // With a start chapter of 3, progress 1 is too early, 3 and 5 qualify, and 4 is skipped as
    // even.
    if (progress >= _intersititalStartChapter && progress % 2 == 1 && ads != nullptr && ads->IsInterstitialAllowed()) {
        Show();
    }
}

void TiredOfAdsPopup::Show() {
    // Reopening during a closing animation must stop that tween first, or its completion would
    // hide the popup just shown.
    _scale.Kill();
    _hiding = false;
    SetUiRootActive(true);
    if (Ui::RectTransform* underlay = _underlay.Get()) {
        underlay->SetLocalScale({0.0f, 0.0f});
        _scale = Tween::Tweens::Scale(*underlay, 1.0f, _animationTime);
    }
}

void TiredOfAdsPopup::Hide() {
    _scale.Kill();
    _hiding = false;
    SetUiRootActive(false);
}

void TiredOfAdsPopup::AnimateAndHide() {
    // A second click or a purchase during the closing animation is ignored, so the tween does not
    // start again.
    if (!IsOpen() || _hiding) {
        return;
    }
    Ui::RectTransform* underlay = _underlay.Get();
    // With no panel to animate, no completion would arrive, so the popup is hidden at once.
    if (underlay == nullptr) {
        Hide();
        return;
    }
    _hiding = true;
    _scale.Kill();
    // The completion callback holds a weak reference because the popup may be destroyed before the
    // tween ends.
    const Engine::WeakRef<TiredOfAdsPopup> self = Weak<TiredOfAdsPopup>();
    _scale = Tween::Tweens::Scale(*underlay, 0.0f, _animationTime);
    _scale.OnComplete([self] {
        if (TiredOfAdsPopup* popup = self.Get()) {
            popup->Hide();
        }
    });
}

void TiredOfAdsPopup::OnCompletePurchase(const Types::PurchaseData& purchaseData) {
    // Products are matched by asset name, so the purchase may carry a different object for the
    // same item.
    if (_noAdsItem != nullptr && purchaseData.StoreItem().AssetName() == _noAdsItem->AssetName()) {
        AnimateAndHide();
    }
}

} // namespace Parlune::Core::Popups

#pragma once

#include "economy/ads/IAdsService.h"
#include "economy/purchases/NoAdsItem.h"
#include "foundation/popups/Popup.h"
#include "foundation/remote/IRemoteConfig.h"
#include "foundation/services/LazyService.h"
#include "foundation/types/IChapterEndPopupListener.h"
#include "foundation/types/IPurchaseListener.h"
#include "platform/tween/TweenHandle.h"

#include <memory>

namespace Ui {
class Button;
class RectTransform;
} // namespace Ui
namespace Parlune::Npc {
class NpcData;
}

namespace Parlune::Core::Popups {

// Offers the remove-adverts product after a chapter end. When the chapter-end popup has closed it shows if
// the selected character's story progress (the finished chapter counted) has reached the remote
// "interstitial_start_chapter" and is odd, interstitials are still allowed, and the chapter-end popup was not
// closed through its get-more reward. It scales its panel in; the close button, or the remove-adverts product
// bought, scales it out. It lives with the scene and can show after every qualifying chapter end.
class TiredOfAdsPopup : public Parlune::Popups::Popup,
                        public IChapterEndPopupListener,
                        public Types::IPurchaseListener {
public:
    // Scene data, set before the component is enabled.
    struct Parts {
        Ui::Button* BtnClose = nullptr;
        Ui::RectTransform* Underlay = nullptr;
        std::shared_ptr<Npc::NpcData> SelectedNpc;
        std::shared_ptr<Store::NoAdsItem> NoAdsItem;
        float AnimationTime = 0.0f;
    };
    void SetParts(Parts parts);

    Types::PopupId PopupId() const override { return Types::PopupId::TiredOfAds; }
    void Show() override;
    void Hide() override;
    // Scales the panel out, then deactivates the root; nothing when it is not open or already going.
    void AnimateAndHide();

    void OnChapterEndPopupHided(bool hidedFromRewardButton) override;
    void OnCompletePurchase(const Types::PurchaseData& purchaseData) override;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Engine::WeakRef<Ui::Button> _btnClose;
    Engine::WeakRef<Ui::RectTransform> _underlay;
    std::shared_ptr<Npc::NpcData> _selectedNpc;
    std::shared_ptr<Store::NoAdsItem> _noAdsItem;
    float _animationTime = 0.0f;
    int _intersititalStartChapter = 0;
    bool _hiding = false;
    Tween::TweenHandle _scale;
    LazyService<Remote::IRemoteConfig> _remoteConfig;
    LazyService<Advertisement::IAdsService> _ads;
};

} // namespace Parlune::Core::Popups

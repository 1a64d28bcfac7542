#pragma once

#include "foundation/save/ISaveable.h"
#include "foundation/services/IPlayerInfoService.h"
#include "foundation/services/LazyService.h"
#include "foundation/types/IAfterAppStatsChangedListener.h"
#include "foundation/types/IPurchaseListener.h"
#include "foundation/ui/GameScreen.h"
#include "platform/engine/WeakRef.h"

namespace Engine {
class GameObject;
}
namespace Ui {
class Button;
class Image;
class RectTransform;
} // namespace Ui
namespace Parlune::Store {
class GemStoreItemView;
}

namespace Parlune::Screens {

// The store: gem packs, the remove-adverts button, two one-time offer banners and the link to the
// achievements with its badge. Shown as the base screen (with the bottom bar) or as an overlay over another
// screen (after a refused gem spend); each way has its own group of the screen, and the back button shows
// whenever it leads somewhere: off the overlay when the store is one, else back to the profile when the store
// was opened from it.
//
// A banner goes for good once its product is bought: "IsSpecialOfferActive" and "IsGoingProBannerActive" in
// the "Application" file (true while missing). The screen is hidden through its canvas group only, so its
// buttons hear the store's one initialisation.
class StoreScreen : public GameScreen,
                    public Core::ISaveable,
                    public Types::IPurchaseListener,
                    public Types::IAfterAppStatsChangedListener {
public:
    static constexpr const char* IS_SPECIAL_OFFER_ACTIVE_KEY = "IsSpecialOfferActive";
    static constexpr const char* IS_GOING_PRO_BANNER_ACTIVE_KEY = "IsGoingProBannerActive";
    // Where the scrolling content rests each time the screen shows.
    static constexpr float SCROLL_CONTENT_Y = -260.0f;

    struct Parts {
        Ui::Button* BtnBack = nullptr;
        Engine::GameObject* DefaultActiveGroup = nullptr;
        Engine::GameObject* OverlayActiveGroup = nullptr;
        Ui::Image* PlayerAvatar = nullptr;
        Ui::RectTransform* ScrollContent = nullptr;
        Engine::GameObject* ImgChallengeAlarm = nullptr;
        Store::GemStoreItemView* OfferBanner = nullptr;
        Store::GemStoreItemView* GoingProOffer = nullptr;
    };

    // Scene data, set before the component is enabled.
    void SetParts(const Parts& parts);

    GameScreenId ScreenId() const override { return GameScreenId::Store; }
    void Show() override;

    std::string FileName() const override;
    void Save() override;
    void Load() override;

    void OnCompletePurchase(const Types::PurchaseData& purchaseData) override;
    void OnAfterAppStatsChanged(const Types::ApplicationStatsData& applicationStatsData) override;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    bool IsSpecialOfferActive() const { return _isSpecialOfferActive; }
    bool IsGoingProBannerActive() const { return _isGoingProBannerActive; }

private:
    void OnBtnBackClicked();
    void ShowBanners();
    void SetAlarm(bool shown);

    Engine::WeakRef<Ui::Button> _btnBack;
    Engine::WeakRef<Engine::GameObject> _defaultActiveGroup;
    Engine::WeakRef<Engine::GameObject> _overlayActiveGroup;
    Engine::WeakRef<Ui::Image> _playerAvatar;
    Engine::WeakRef<Ui::RectTransform> _scrollContent;
    Engine::WeakRef<Engine::GameObject> _imgChallengeAlarm;
    Engine::WeakRef<Store::GemStoreItemView> _offerBanner;
    Engine::WeakRef<Store::GemStoreItemView> _goingProOffer;
    Core::LazyService<Services::IPlayerInfoService> _playerInfo;
    bool _isSpecialOfferActive = true;
    bool _isGoingProBannerActive = true;
};

} // namespace Parlune::Screens

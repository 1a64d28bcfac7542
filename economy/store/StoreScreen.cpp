/*
 * Ties the store's parts to three inputs: the screen's own lifecycle calls, two saved banner
 * flags, and events from the bus. Start loads the flags and applies them to the banners, while
 * Show refreshes whatever depends on how the store was opened. A purchase event clears the
 * matching flag, then redraws and saves. Bus events arrive between OnEnable and OnDisable, so Show
 * reads the current stats itself instead of relying on an earlier event.
 */
#include "economy/store/StoreScreen.h"

#include "economy/purchases/PurchaseData.h"
#include "economy/store/GemStoreItemView.h"
#include "foundation/events/EventBus.h"
#include "foundation/save/SaveManager.h"
#include "foundation/save/SaveStrings.h"
#include "foundation/stats/ApplicationStats.h"
#include "foundation/stats/ApplicationStatsData.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Parlune::Screens {

using Core::SaveManager;

using Engine::WeakRefs::SetActive;
using Engine::WeakRefs::WeakOf;

// The screen refers to its parts weakly and does not own them. Start wires the back button through
// these references, so they have to be set before it runs.
void StoreScreen::SetParts(const Parts& parts) {
    _btnBack = WeakOf(parts.BtnBack);
    _defaultActiveGroup = WeakOf(parts.DefaultActiveGroup);
    _overlayActiveGroup = WeakOf(parts.OverlayActiveGroup);
    _playerAvatar = WeakOf(parts.PlayerAvatar);
    _scrollContent = WeakOf(parts.ScrollContent);
    _imgChallengeAlarm = WeakOf(parts.ImgChallengeAlarm);
    _offerBanner = WeakOf(parts.OfferBanner);
    _goingProOffer = WeakOf(parts.GoingProOffer);
}

void StoreScreen::OnEnable() {
    Register();
    Core::Events::EventBus::Subscribe(this);
}

void StoreScreen::OnDisable() {
    Unregister();
    Core::Events::EventBus::Unsubscribe(this);
}

void StoreScreen::Start() {
    if (Ui::Button* back = _btnBack.Get()) {
        back->OnClick().AddListener(*this, [this] { OnBtnBackClicked(); });
    }
    // Loading comes first: with the default flags, ShowBanners would bring back a banner whose
    // product was already bought.
    Load();
    ShowBanners();
}

void StoreScreen::Show() {
    GameScreen::Show();
    const ScreenManager* manager = ScreenManager::Instance();
    // With no manager the store counts as a base screen: overlay is false, so the default group
    // shows and the overlay group hides. fromProfile is then false too, which hides the back
    // button.
    const bool overlay = manager != nullptr && manager->IsScreenOverlay(GameScreenId::Store);
    SetActive(_defaultActiveGroup, !overlay);
    SetActive(_overlayActiveGroup, overlay);
    // The back button shows only where it leads somewhere (see OnBtnBackClicked).
    if (Ui::Button* back = _btnBack.Get()) {
        const bool fromProfile = manager != nullptr && manager->PreviousScreenId() == GameScreenId::Profile;
        back->GetGameObject().SetActive(overlay || fromProfile);
    }
    if (const Services::IPlayerInfoService* playerInfo = _playerInfo.Service()) {
        // When the service has no avatar, the image keeps the sprite it already has.
        if (Ui::Image* avatar = _playerAvatar.Get(); avatar != nullptr && playerInfo->Avatar() != nullptr) {
            avatar->SetSprite(playerInfo->Avatar());
        }
    }
    if (Ui::RectTransform* content = _scrollContent.Get()) {
        // Only the vertical position is reset; the horizontal one is read back and kept.
        content->SetAnchoredPosition({content->AnchoredPosition().X, SCROLL_CONTENT_Y});
    }
    SetAlarm(Core::ApplicationStats::AppStatsData().HasUncollectedAchievementRewards());
}

void StoreScreen::OnBtnBackClicked() {
    ScreenManager* manager = ScreenManager::Instance();
    if (manager == nullptr) {
        return;
    }
    // An open overlay closes first: showing the profile under it would leave the store on the stack.
    if (manager->IsScreenOverlay(GameScreenId::Store)) {
        manager->HideOverlayScreen();
    } else if (manager->PreviousScreenId() == GameScreenId::Profile) {
        // Matches the fromProfile test in Show; keep the two in step, or the button could show and
        // do nothing. When neither branch applies, the click is ignored.
        manager->ShowScreen(GameScreenId::Profile);
    }
}

// Save and Load pass this same file name to SaveManager themselves, so a change here alone would
// not move the flags.
std::string StoreScreen::FileName() const {
    return std::string(SaveStrings::Application);
}

void StoreScreen::Save() {
    SaveManager::Save(IS_SPECIAL_OFFER_ACTIVE_KEY, _isSpecialOfferActive, SaveStrings::Application);
    SaveManager::Save(IS_GOING_PRO_BANNER_ACTIVE_KEY, _isGoingProBannerActive, SaveStrings::Application);
}

// Each flag is read only if its key exists; otherwise the field keeps its current value, which is
// true on a fresh screen.
void StoreScreen::Load() {
    if (SaveManager::KeyExists(IS_SPECIAL_OFFER_ACTIVE_KEY, SaveStrings::Application)) {
        _isSpecialOfferActive = SaveManager::Load<bool>(IS_SPECIAL_OFFER_ACTIVE_KEY, SaveStrings::Application);
    }
    if (SaveManager::KeyExists(IS_GOING_PRO_BANNER_ACTIVE_KEY, SaveStrings::Application)) {
        _isGoingProBannerActive = SaveManager::Load<bool>(IS_GOING_PRO_BANNER_ACTIVE_KEY, SaveStrings::Application);
    }
}

// Matches the bought product's asset name against each banner's item name, the offer first. Any
// other product, such as one sold by neither banner, returns before the redraw and the save. A
// banner that no longer exists cannot match, so its flag stays as it was.
void StoreScreen::OnCompletePurchase(const Types::PurchaseData& purchaseData) {
    const std::string& productId = purchaseData.StoreItem().AssetName();
    const Store::GemStoreItemView* offer = _offerBanner.Get();
    const Store::GemStoreItemView* goingPro = _goingProOffer.Get();
    if (offer != nullptr && productId == offer->StoreItemName()) {
        _isSpecialOfferActive = false;
    } else if (goingPro != nullptr && productId == goingPro->StoreItemName()) {
        _isGoingProBannerActive = false;
    } else {
        return;
    }
    ShowBanners();
    Save();
}

void StoreScreen::OnAfterAppStatsChanged(const Types::ApplicationStatsData& applicationStatsData) {
    SetAlarm(applicationStatsData.HasUncollectedAchievementRewards());
}

void StoreScreen::ShowBanners() {
    if (Store::GemStoreItemView* offer = _offerBanner.Get()) {
        offer->GetGameObject().SetActive(_isSpecialOfferActive);
    }
    if (Store::GemStoreItemView* goingPro = _goingProOffer.Get()) {
        goingPro->GetGameObject().SetActive(_isGoingProBannerActive);
    }
}

void StoreScreen::SetAlarm(bool shown) {
    SetActive(_imgChallengeAlarm, shown);
}

} // namespace Parlune::Screens

#pragma once

#include "app/scenes/MainSceneScreens.h"
#include "app/scenes/SceneContext.h"
#include "platform/engine/Scene.h"

#include <memory>
#include <vector>

namespace Services {
class PurchasingService;
}
namespace Parlune::Store {
class BaseStoreItem;
class NoAdsItem;
class StoreItem;
} // namespace Parlune::Store

namespace Parlune::App {

// What the store sells, under the ids of the purchase service's catalogue (the settings' "purchases.catalogue"):
// the gem packs, the two one-time offers and the remove-adverts product. One set per scene, shared by the
// purchaser and every button that buys.
struct StoreProducts {
    std::vector<std::shared_ptr<Store::StoreItem>> GemPacks;
    std::shared_ptr<Store::StoreItem> SpecialOffer;
    std::shared_ptr<Store::StoreItem> GoingPro;
    std::shared_ptr<Store::NoAdsItem> NoAds;

    static StoreProducts Catalogue();
    std::vector<std::shared_ptr<Store::BaseStoreItem>> All() const;
};

// The store's seller of the main scene: the root "Purchaser" with every product the store sells and the
// context's wallet. The wallet must be loaded (GemData::Enable) before the scene starts: the purchaser settles
// its ledger against the loaded balance on its first frame. Returns the products, for the store's buttons.
StoreProducts BuildPurchaser(Engine::Scene& scene, const SceneContext& context);

// The store screen's contents (its screen is the StoreScreen made by BuildMainSceneScreens): the header with
// the back button "BtnStoreBack", the base screen's group "DefaultGroup" (the player's portrait "PlayerAvatar") and
// the overlay's "OverlayGroup", the achievement link "BtnAchievements" with its badge "ImgChallengeAlarm"; and
// the content "ScrollContent": the empty "StoreBanners", the offer banners "OfferBanner" and "GoingProOffer",
// the packs "Pack_<product id>" (each with "TxtCount", and "BtnBuy_<product id>" holding "TxtPrice", as the
// banners have) and "BtnRemoveAds" (label "TxtPrice").
void BuildStoreScreen(const MainSceneScreens& screens, const StoreProducts& products);

// The empty container above the packs that holds the timed-reward banners (the daily one and the advert one),
// across the store's full width and STORE_BANNERS_HEIGHT tall; null when the scene has no store screen. Its
// children are laid out by whoever adds them.
Engine::GameObject* StoreBannerSlot(const MainSceneScreens& screens);

// The offer popup "OfferPopup" and the tired-of-adverts popup "TiredOfAdsPopup" in the popup layer "Popups"
// under `canvas` (BuildMainScenePopups made it), each the dimmed screen over a scaling card "Underlay" with
// its close cross ("BtnCloseOffer" / "BtnCloseTiredOfAds") and its buy button ("BtnBuyOffer" / "BtnRemoveAdsOffer").
// `selectedNpc` is the selected character.
void BuildStorePopups(Engine::GameObject& canvas, const StoreProducts& products,
                      std::shared_ptr<Npc::NpcData> selectedNpc);

// The purchase stand-in's dialog draws above every other canvas, the advert's included.
inline constexpr int PURCHASE_DIALOG_SORTING_ORDER = 110;

// The purchase stand-in's dialog, a root "PurchaseDialogCanvas" of its own driven by a PurchaseDialogOverlay:
// its view "PurchaseDialogView" (a veil that swallows taps, hidden while no payment waits) holds the card
// "PurchaseDialogCard" with the product "TxtProduct", its price "TxtPrice" and "BtnDialogBuy", "BtnDialogCancel",
// "BtnDialogFail".
void BuildPurchaseDialog(Engine::Scene& scene, ::Services::PurchasingService& service);

} // namespace Parlune::App

#include "app/scenes/MainSceneStore.h"

#include "economy/purchases/NoAdsItem.h"
#include "economy/purchases/Purchaser.h"
#include "economy/purchases/StoreItem.h"
#include "platform/engine/GameObject.h"

#include <memory>
#include <vector>

namespace Parlune::App {

namespace {

// What the store sells: the gem packs and the remove-adverts product, under the ids of the store's catalogue
// (the settings' "purchases.catalogue"); each pack is named after the gems it grants.
std::vector<std::shared_ptr<Store::BaseStoreItem>> StoreItems() {
    return {std::make_shared<Store::StoreItem>("gems_100", 100), std::make_shared<Store::StoreItem>("gems_550", 550),
            std::make_shared<Store::StoreItem>("gems_1200", 1200),
            std::make_shared<Store::StoreItem>("gems_2500", 2500), std::make_shared<Store::NoAdsItem>("no_ads")};
}

} // namespace

// It takes its items and the wallet before it is enabled, since enabling subscribes it to the items.
void BuildPurchaser(Engine::Scene& scene, const SceneContext& context) {
    Engine::GameObject& object = scene.CreateGameObject("Purchaser");
    object.SetActive(false);
    Store::Purchaser& purchaser = object.AddComponent<Store::Purchaser>();
    purchaser.SetStoreItems(StoreItems());
    purchaser.SetGemData(context.Gems);
    object.SetActive(true);
}

} // namespace Parlune::App

#pragma once

#include "economy/ads/IAdsService.h"
#include "economy/purchases/NoAdsItem.h"
#include "economy/store/StoreItemView.h"
#include "foundation/services/LazyService.h"
#include "foundation/utils/MulticastEvent.h"
#include "platform/engine/WeakRef.h"

#include <memory>

namespace Ui {
class Button;
class Text;
} // namespace Ui

namespace Parlune::Store {

// The remove-adverts button. Its price label holds a template: when the store reports initialised every
// "%price" in it becomes the product's price (so a failed lookup writes "Not valid" into the template). A tap
// buys only while interstitials are still allowed, and not when the whole label reads "Not valid".
class NoAdsStoreView : public StoreItemView {
public:
    static constexpr const char* PRICE_PLACEHOLDER = "%price";

    // Scene data, set before the component is enabled.
    void SetParts(std::shared_ptr<NoAdsItem> noAdsItem, Ui::Text& txtPrice, Ui::Button& btnRemoveAds);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnPurchaserInitialized();
    void Buy() override;

private:
    void OnBtnRemoveAdsClicked();

    std::shared_ptr<NoAdsItem> _noAdsItem;
    Engine::WeakRef<Ui::Text> _txtPrice;
    Engine::WeakRef<Ui::Button> _btnRemoveAds;
    Core::LazyService<Advertisement::IAdsService> _ads;
    MulticastEvent<>::SubscriptionId _initializedSubscription = 0;
};

} // namespace Parlune::Store

#pragma once

#include "economy/purchases/BaseStoreItem.h"

namespace Parlune::Store {

// The remove-adverts product. Buying it grants no gems: like any first purchase it switches interstitial
// adverts off (ApplicationStats).
class NoAdsItem : public BaseStoreItem {
public:
    explicit NoAdsItem(std::string assetName,
                       ::Services::ProductType productType = ::Services::ProductType::NonConsumable)
        : BaseStoreItem(std::move(assetName), productType) {}
};

} // namespace Parlune::Store

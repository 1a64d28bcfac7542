#pragma once

#include "foundation/utils/MulticastEvent.h"
#include "platform/services/purchases/PurchasingTypes.h"

#include <string>

namespace Parlune::Store {

// One product of the store, a shared data asset. Its asset name is the product id, used letter for letter in
// the purchase service and in every comparison. Gem packs are StoreItem, the remove-adverts product NoAdsItem.
class BaseStoreItem {
public:
    BaseStoreItem(std::string assetName, ::Services::ProductType productType)
        : _assetName(std::move(assetName)), _productType(productType) {}
    virtual ~BaseStoreItem() = default;
    BaseStoreItem(const BaseStoreItem&) = delete;
    BaseStoreItem& operator=(const BaseStoreItem&) = delete;

    const std::string& AssetName() const { return _assetName; }
    ::Services::ProductType ProductType() const { return _productType; }

    // Raised with the product id by Purchase; the Purchaser buys it.
    MulticastEvent<const std::string&> OnTryItemPurchase;

    // What a store button calls: tells analytics (ITryPurchaseDebugListener, with the product id), then raises
    // OnTryItemPurchase.
    void Purchase();

private:
    std::string _assetName;
    ::Services::ProductType _productType;
};

} // namespace Parlune::Store

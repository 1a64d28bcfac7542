#pragma once

#include "economy/purchases/BaseStoreItem.h"
#include "platform/services/purchases/Product.h"

#include <memory>

namespace Parlune::Types {

// The record of one granted purchase, handed to every IPurchaseListener: the purchase service's description of
// it (product id, localized price as a decimal, ISO 4217 currency code) and the granted store item, never
// empty. Listeners must not keep the receipt it carries, nor log it.
class PurchaseData {
public:
    PurchaseData(::Services::PurchaseEventArgs args, std::shared_ptr<const Store::BaseStoreItem> storeItem);

    const ::Services::PurchaseEventArgs& Args() const { return _args; }
    const Store::BaseStoreItem& StoreItem() const { return *_storeItem; }

private:
    ::Services::PurchaseEventArgs _args;
    std::shared_ptr<const Store::BaseStoreItem> _storeItem;
};

} // namespace Parlune::Types

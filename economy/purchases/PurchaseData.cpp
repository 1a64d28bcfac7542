/*
 * Takes over both arguments and rejects an empty store item at construction, which lets
 * StoreItem() dereference without a check.
 */
#include "economy/purchases/PurchaseData.h"

#include <stdexcept>

namespace Parlune::Types {

PurchaseData::PurchaseData(Services::PurchaseEventArgs args, std::shared_ptr<const Store::BaseStoreItem> storeItem)
    : _args(std::move(args)), _storeItem(std::move(storeItem)) {
    // Tests the member, as the parameter has been moved from.
    if (!_storeItem) {
        throw std::invalid_argument("PurchaseData of '" + _args.PurchasedProduct.Definition.Id +
                                    "' needs the granted store item; a purchase without one is not granted");
    }
}

} // namespace Parlune::Types

#pragma once

#include "economy/purchases/BaseStoreItem.h"

namespace Parlune::Store {

// A gem pack: each purchase adds GemCount gems to the wallet.
class StoreItem : public BaseStoreItem {
public:
    StoreItem(std::string assetName, int gemCount,
              ::Services::ProductType productType = ::Services::ProductType::Consumable)
        : BaseStoreItem(std::move(assetName), productType), _gemCount(gemCount) {}

    int GemCount() const { return _gemCount; }

private:
    int _gemCount;
};

} // namespace Parlune::Store

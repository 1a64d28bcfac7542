/*
 * Announces a buy request, first on the event bus and then to the item's own subscribers, so an
 * attempt is reported even if a subscriber turns it down.
 */
#include "economy/purchases/BaseStoreItem.h"

#include "foundation/events/EventBus.h"
#include "foundation/types/ITryPurchaseDebugListener.h"

namespace Parlune::Store {

void BaseStoreItem::Purchase() {
    Core::Events::EventBus::RaiseEvent<Types::ITryPurchaseDebugListener>(
        [this](Types::ITryPurchaseDebugListener& listener) { listener.OnTryPurchaseDebug(_assetName); });
    OnTryItemPurchase.Invoke(_assetName);
}

} // namespace Parlune::Store

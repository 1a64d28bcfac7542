#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Types {

class PurchaseData; // The record of one granted purchase; defined with the purchases.

// Event-bus listener. An in-app purchase was granted; the record is valid during the call.
class IPurchaseListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnCompletePurchase(const PurchaseData& purchaseData) = 0;
};

} // namespace Parlune::Types

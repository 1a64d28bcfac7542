#pragma once

#include "foundation/events/IGlobalSubscriber.h"

#include <string>

namespace Parlune::Types {

// Event-bus listener. Diagnostics of an in-app purchase attempt, for analytics.
class ITryPurchaseDebugListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnTryPurchaseDebug(const std::string& info) = 0;
};

} // namespace Parlune::Types

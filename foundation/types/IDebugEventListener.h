#pragma once

#include "foundation/events/IGlobalSubscriber.h"

#include <string>

namespace Parlune::Types {

// Event-bus listener. Diagnostics of one step of a photo purchase, for analytics.
class IDebugEventListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnStoreDebug(const std::string& photoName, const std::string& balance, const std::string& stage,
                              const std::string& callPlace) = 0;
};

} // namespace Parlune::Types

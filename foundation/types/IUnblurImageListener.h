#pragma once

#include "foundation/events/IGlobalSubscriber.h"

#include <string>

namespace Parlune::Types {

// Event-bus listener. A locked chat photo was unlocked; `photoKey` is its address.
class IUnblurImageListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnUnblurImage(const std::string& photoKey) = 0;
};

} // namespace Parlune::Types

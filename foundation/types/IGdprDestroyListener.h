#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Types {

// Event-bus listener. The consent screen is done and removes itself.
class IGdprDestroyListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnGdprDestroy() = 0;
};

} // namespace Parlune::Types

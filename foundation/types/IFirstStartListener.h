#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Types {

// Event-bus listener. The game runs for the first time on this device.
class IFirstStartListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnFirstStart() = 0;
};

} // namespace Parlune::Types

#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Types {

// Event-bus listener. The number of distinct profiles shown so far.
class IUniqueNpcShownListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnUniqueNpcShown(int value) = 0;
};

} // namespace Parlune::Types

#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Types {

// Event-bus listener. The start-up roster assembly finished; `result` is false when no usable roster came out of it.
class IDataAssginResultListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnDataAssigned(bool result) = 0;
};

} // namespace Parlune::Types

#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Types {

// Event-bus listener. A chat answer moved the relation by `value` (positive up, negative down).
class IRelationChangedListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnRelationChanged(int value) = 0;
};

} // namespace Parlune::Types

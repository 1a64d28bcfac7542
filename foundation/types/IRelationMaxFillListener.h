#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Types {

// Event-bus listener. The relation bar of the chat filled up.
class IRelationMaxFillListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnRelationMaxFill() = 0;
};

} // namespace Parlune::Types

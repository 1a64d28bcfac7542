#pragma once

#include "foundation/events/IGlobalSubscriber.h"
#include "foundation/types/DateState.h"

namespace Parlune::Types {

// Event-bus listener. A step of a date: asked for, started, ended, or its load failed (see DateState).
class IDateStateListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnDateStateChanged(DateState dateState) = 0;
};

} // namespace Parlune::Types

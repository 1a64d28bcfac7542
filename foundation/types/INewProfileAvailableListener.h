#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Types {

// Event-bus listener. The deck lock let a new profile through.
class INewProfileAvailableListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnNewProfileAvailable() = 0;
};

} // namespace Parlune::Types

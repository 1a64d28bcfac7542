#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Types {

// Event-bus listener. A gem spend was refused; `value` is the number of gems missing.
class IOutOfGemsListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnOutOfGems(int value) = 0;
};

} // namespace Parlune::Types

#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Types {

// Event-bus listener. Touch input to the screens is to be blocked (true) or released (false).
class IInputBlockListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnInputBlock(bool isBlock) = 0;
};

} // namespace Parlune::Types

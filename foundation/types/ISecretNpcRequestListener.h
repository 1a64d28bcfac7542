#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Types {

// Event-bus listener. A secret admirer is ready to be matched.
class ISecretNpcRequestListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnSecretNpcRequest() = 0;
};

} // namespace Parlune::Types

#pragma once

#include "foundation/events/IGlobalSubscriber.h"

#include <string>

namespace Parlune::Types {

// Event-bus listener. A character started typing; `message` is the raw story line it is typing.
class ITypingStartListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnTypingStart(const std::string& message) = 0;
};

} // namespace Parlune::Types

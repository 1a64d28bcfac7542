#pragma once

#include "foundation/events/IGlobalSubscriber.h"

#include <string>

namespace Parlune::Types {

// Event-bus listener. A free chat photo was unlocked; `photoName` is its address.
class IFreePhotoGetListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnFreePhotoGet(const std::string& photoName) = 0;
};

} // namespace Parlune::Types

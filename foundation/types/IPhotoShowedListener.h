#pragma once

#include "foundation/events/IGlobalSubscriber.h"

#include <string>

namespace Parlune::Types {

// Event-bus listener. A chat photo was shown in a chat; `photoName` is its address.
class IPhotoShowedListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnPhotoShowed(const std::string& photoName) = 0;
};

} // namespace Parlune::Types

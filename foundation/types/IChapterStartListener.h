#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Types {

// Event-bus listener. A chat chapter began playing.
class IChapterStartListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnChapterStarted() = 0;
};

} // namespace Parlune::Types

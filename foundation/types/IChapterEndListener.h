#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Types {

// Event-bus listener. The story of the chat chapter being played ran out.
class IChapterEndListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnChapterEnded() = 0;
};

} // namespace Parlune::Types

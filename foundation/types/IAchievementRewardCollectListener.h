#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Types {

// Event-bus listener. An achievement reward was collected.
class IAchievementRewardCollectListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnRewardCollected() = 0;
};

} // namespace Parlune::Types

#pragma once

#include "foundation/events/IGlobalSubscriber.h"
#include "foundation/types/AppStatsState.h"

namespace Parlune::Types {

// Event-bus listener. Whether achievement rewards now wait to be collected.
class IAppStatListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnAppStatChanged(AppStatsState appStatsState) = 0;
};

} // namespace Parlune::Types

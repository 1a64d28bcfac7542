#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Timers {

// Event-bus listener. The game clock's one-second tick. It runs only while the network is reachable and the internet
// time has been compared, so a listener advances its countdowns against the corrected game time, not by counting ticks.
class ITimerListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnTimerTick() = 0;
};

} // namespace Parlune::Timers

#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Types {

class INpcModel; // One character, passed by reference: never empty, valid for the call; defined with the records.

// Event-bus listener. A character went offline or came back online.
class INpcOnlineStatusListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnOnlineStatusChanged(INpcModel& npcModel) = 0;
};

} // namespace Parlune::Types

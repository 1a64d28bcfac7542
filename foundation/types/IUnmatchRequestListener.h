#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Types {

class INpcModel; // One character, passed by reference: never empty, valid for the call; defined with the records.

// Event-bus listener. The player asked to unmatch a character; the confirmation is still to come.
class IUnmatchRequestListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnUnmatchRequest(INpcModel& npcModel) = 0;
};

} // namespace Parlune::Types

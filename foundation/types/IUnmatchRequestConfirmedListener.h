#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Types {

class INpcModel; // One character, passed by reference: never empty, valid for the call; defined with the records.

// Event-bus listener. The player confirmed that a character is to be unmatched.
class IUnmatchRequestConfirmedListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnUnmatchRequestConfirmed(INpcModel& npcModel) = 0;
};

} // namespace Parlune::Types

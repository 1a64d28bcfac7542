#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Types {

class INpcModel; // One character, passed by reference: never empty, valid for the call; defined with the records.

// Event-bus listener. A character went offline or came back online.
//
// At a chapter end the argument is the selected-character holder (it wraps the character, now offline); when
// the one-second tick brings a character back it is the character's own record. The two are different
// objects for the same character: tell characters apart by NpcName, never by the argument's address.
class INpcOnlineStatusListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnOnlineStatusChanged(INpcModel& npcModel) = 0;
};

} // namespace Parlune::Types

#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Types {

class INpcModel; // One character, passed by reference: never empty, valid for the call; defined with the records.

// Event-bus listener. A swiped profile card has flown out: liked (true) or noped (false).
class ILikeListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnLike(INpcModel& npcModel, bool isLiked) = 0;
};

} // namespace Parlune::Types

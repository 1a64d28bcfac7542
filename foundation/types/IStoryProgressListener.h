#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Types {

class INpcModel; // One character, passed by reference: never empty, valid for the call; defined with the records.

// Event-bus listener. A character's story progress rose at the end of a chapter.
class IStoryProgressListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnAfterStoryProgressAdded(INpcModel& npcModel) = 0;
};

} // namespace Parlune::Types

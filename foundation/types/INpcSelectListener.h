#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Types {

class INpcModel; // One character, passed by reference: never empty, valid for the call; defined with the records.

// Event-bus listener. The player opened a character (its chat or its gallery); it becomes the selected character.
class INpcSelectListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnNpcSelected(INpcModel& npcModel) = 0;
};

} // namespace Parlune::Types

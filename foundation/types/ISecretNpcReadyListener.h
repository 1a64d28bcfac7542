#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Types {

class INpcModel; // One character, passed by reference: never empty, valid for the call; defined with the records.

// Event-bus listener. A secret admirer became ready. Declared for completeness: nothing raises or handles it.
class ISecretNpcReadyListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnSecretNpcReady(INpcModel& npcModel) = 0;
};

} // namespace Parlune::Types

#pragma once

#include "foundation/events/IGlobalSubscriber.h"
#include "foundation/types/GameError.h"

namespace Parlune::Types {

// Event-bus listener. A failure the player is to be told about.
class IGameErrorListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnGameError(GameError errorType) = 0;
};

} // namespace Parlune::Types

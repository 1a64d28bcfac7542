#pragma once

#include "foundation/events/IGlobalSubscriber.h"
#include "foundation/types/PlayTimeChangeType.h"
#include "platform/engine/TimeSpan.h"

namespace Parlune::Types {

// Event-bus listener. A report of the time played, in the unit `playTimeChangeType`.
class IPlayTimeListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnPlayTimeChanged(Engine::TimeSpan timeSpan, PlayTimeChangeType playTimeChangeType) = 0;
};

} // namespace Parlune::Types

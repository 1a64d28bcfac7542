#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Types {

// Event-bus listener. A profile card was processed. Declared for completeness: nothing raises or handles it.
class IFinishProcessCardListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnCardProcessed() = 0;
};

} // namespace Parlune::Types

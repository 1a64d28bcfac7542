#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Types {

// Event-bus listener. The number of profiles left in the deck changed.
class IAvailableNpcProfileListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnProfileCountChanged(int profileCount) = 0;
};

} // namespace Parlune::Types

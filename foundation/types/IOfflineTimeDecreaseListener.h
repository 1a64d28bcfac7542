#pragma once

#include "foundation/events/IGlobalSubscriber.h"

namespace Parlune::Types {

// Event-bus listener. The offline wait of the selected character was shortened by `value` (after a watched advert).
class IOfflineTimeDecreaseListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnOfflineTimeDecrease(int value) = 0;
};

} // namespace Parlune::Types

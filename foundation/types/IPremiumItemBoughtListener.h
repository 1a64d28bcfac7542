#pragma once

#include "foundation/events/IGlobalSubscriber.h"

#include <string>

namespace Parlune::Types {

enum class PremiumItemId : int; // What a gem spend bought; defined with the gem wallet.

// Event-bus listener. Gems were spent on an item; `value` describes it (for example the answer's text).
class IPremiumItemBoughtListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnPremiumItemBought(PremiumItemId itemId, const std::string& value) = 0;
};

} // namespace Parlune::Types

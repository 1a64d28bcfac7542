#pragma once

#include "economy/gems/IConsumable.h"

namespace Parlune::Prototype {

// The shared data asset of a counted resource, the type through which views hold the wallet. GemData is its
// only implementation.
class ConsumableData : public Types::IConsumable {
public:
    ~ConsumableData() override = default;
};

} // namespace Parlune::Prototype

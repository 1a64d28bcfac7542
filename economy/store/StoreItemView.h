#pragma once

#include "platform/engine/Component.h"

namespace Parlune::Store {

// A button of the store that buys one product.
class StoreItemView : public Engine::Component {
public:
    virtual void Buy() = 0;
};

} // namespace Parlune::Store

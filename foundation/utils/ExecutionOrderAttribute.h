#pragma once

#include "platform/engine/ExecutionOrder.h"

// Start-up positions of component classes in the engine's execution order, the way the game states them:
//     ExecutionOrderAttribute(-100).ApplyTo<Loader>();
// Apply them once at start-up, before the first scene loads (the engine reads the order when components are
// enabled). They have no behaviour beyond setting that order.

// Asks for an absolute position: lower runs first, 0 is the default.
class ExecutionOrderAttribute {
public:
    explicit ExecutionOrderAttribute(int order) : order(order) {}

    template <typename TComponent>
    void ApplyTo() const {
        Engine::ExecutionOrder::Set<TComponent>(order);
    }

    int order;
};

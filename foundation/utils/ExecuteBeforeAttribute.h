#pragma once

#include "platform/engine/ExecutionOrder.h"

#include <typeindex>

// Asks for a position `orderDecrease` before the target class's, so that the component's hooks of one batch
// run before the target's:
//     ExecuteBeforeAttribute(typeid(ScreenManager)).ApplyTo<SomeComponent>();
// The target's position is read when ApplyTo runs: apply the target's own position first. Apply at start-up,
// before the first scene loads.
class ExecuteBeforeAttribute {
public:
    explicit ExecuteBeforeAttribute(std::type_index targetType) : targetType(targetType) {}

    template <typename TComponent>
    void ApplyTo() const {
        Engine::ExecutionOrder::Set<TComponent>(Engine::ExecutionOrder::Get(targetType) - orderDecrease);
    }

    std::type_index targetType;
    int orderDecrease = 10;
};

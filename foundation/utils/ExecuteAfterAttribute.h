#pragma once

#include "platform/engine/ExecutionOrder.h"

#include <typeindex>

// Asks for a position `orderIncrease` after the target class's, so that the component's hooks of one batch run
// after the target's:
//     ExecuteAfterAttribute(typeid(SaveManager)).ApplyTo<PlayerInfoService>();
// The target's position is read when ApplyTo runs: apply the target's own position first. Apply at start-up,
// before the first scene loads.
class ExecuteAfterAttribute {
public:
    explicit ExecuteAfterAttribute(std::type_index targetType) : targetType(targetType) {}

    template <typename TComponent>
    void ApplyTo() const {
        Engine::ExecutionOrder::Set<TComponent>(Engine::ExecutionOrder::Get(targetType) + orderIncrease);
    }

    std::type_index targetType;
    int orderIncrease = 10;
};

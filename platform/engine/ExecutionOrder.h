#pragma once

#include <typeindex>
#include <typeinfo>

namespace Engine {

// The order in which component classes run their hooks within one batch (scene activation, the frame's
// Starts) and their Update/LateUpdate: lower first, default 0; equal orders keep the order in which the
// components were enabled. Set it once at start-up, before the scenes load; a change applies to
// components enabled afterwards.
//
// "Run T after U" is expressed as an order above U's:
//     ExecutionOrder::Set<T>(ExecutionOrder::Get<U>() + 10);
// (the game's ExecuteAfter/ExecuteBefore helpers wrap exactly this).
class ExecutionOrder {
public:
    template <class T>
    static void Set(int order) {
        Set(typeid(T), order);
    }
    template <class T>
    static int Get() {
        return Get(typeid(T));
    }
    static void Set(std::type_index type, int order);
    static int Get(std::type_index type);
};

} // namespace Engine

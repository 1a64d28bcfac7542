/*
 * Keeps a process-wide map from component type to order number; Set overwrites a type's earlier
 * entry, and Get answers 0 for a type without one.
 */
#include "platform/engine/ExecutionOrder.h"

#include "platform/engine/ProcessState.h"

#include <unordered_map>

namespace Engine {
namespace {
std::unordered_map<std::type_index, int>& Orders() {
    static std::unordered_map<std::type_index, int> orders;
    // The reset callback is registered once, on first use of the map.
    static const bool registered = ProcessState::Register("Engine::ExecutionOrder", [] { orders.clear(); });
    (void)registered;
    return orders;
}
} // namespace

void ExecutionOrder::Set(std::type_index type, int order) {
    Orders()[type] = order;
}

int ExecutionOrder::Get(std::type_index type) {
    const auto& orders = Orders();
    if (orders.empty()) {
        return 0;
    }
    auto it = orders.find(type);
    return it != orders.end() ? it->second : 0;
}

} // namespace Engine

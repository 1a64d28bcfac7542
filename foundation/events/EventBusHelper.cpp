/*
 * Looks up the object's concrete class in a cache and, on a miss, casts the object to each
 * registered interface and stores those that succeed.
 */
#include "foundation/events/EventBusHelper.h"

#include "foundation/events/ListenerTypes.h"
#include "platform/engine/ProcessState.h"

namespace Parlune::Core::Events {

std::unordered_map<std::type_index, std::vector<std::type_index>> EventBusHelper::_cashedSubscriberTypes;

const Engine::ProcessState::Registrar EventBusHelper::_processStateReset("Core::Events::EventBusHelper",
                                                                         [] { _cashedSubscriberTypes.clear(); });

const std::vector<std::type_index>& EventBusHelper::GetSubscriberTypes(IGlobalSubscriber& globalSubscriber) {
    // This is the dynamic class, so the object must be fully constructed: inside a base
    // constructor or destructor it would name that base and give its list instead.
    const std::type_index concreteClass(typeid(globalSubscriber));
    auto cached = _cashedSubscriberTypes.find(concreteClass);
    if (cached != _cashedSubscriberTypes.end()) {
        return cached->second;
    }
    std::vector<std::type_index> types;
    for (const ListenerType& listener : ListenerTypes::All()) {
        // A class that matches nothing is cached as well, with an empty list.
        if (listener.CastTo(globalSubscriber) != nullptr) {
            types.push_back(listener.Type);
        }
    }
    // Nodes of an unordered_map keep their address across rehashes, so the reference stays valid.
    return _cashedSubscriberTypes.emplace(concreteClass, std::move(types)).first->second;
}

} // namespace Parlune::Core::Events

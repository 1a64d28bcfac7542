#pragma once

#include "foundation/events/IGlobalSubscriber.h"
#include "platform/engine/ProcessState.h"

#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Parlune::Core::Events {

// Finds the listener interfaces an object implements, so that the bus can subscribe any object without the
// caller naming them. The answer is computed once per concrete class (by probing every registered listener
// type, see ListenerTypes) and cached for the whole process, because components subscribe every time they
// are enabled. Main thread only.
class EventBusHelper {
public:
    // The listener interface types of the subscriber's concrete class, in registry order; IGlobalSubscriber
    // itself is never one of them. The returned list lives for the whole process.
    static const std::vector<std::type_index>& GetSubscriberTypes(IGlobalSubscriber& globalSubscriber);

private:
    // Forgets the process-wide state below (Engine::ProcessState::ResetAll).
    static const Engine::ProcessState::Registrar _processStateReset;
    static std::unordered_map<std::type_index, std::vector<std::type_index>> _cashedSubscriberTypes;
};

} // namespace Parlune::Core::Events

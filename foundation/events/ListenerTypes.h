#pragma once

#include "foundation/events/IGlobalSubscriber.h"

#include <span>
#include <typeindex>

namespace Parlune::Core::Events {

// One registered listener interface: its type key and a probe that casts an object to it.
struct ListenerType {
    std::type_index Type;
    // The object as this listener interface (erased to void*, to be cast back to exactly that interface), or
    // null when the object does not implement it.
    void* (*CastTo)(IGlobalSubscriber& subscriber);
};

// The registry of every event-bus listener interface of the game, each listed once (in ListenerTypes.cpp).
// A new listener interface must be added there, or subscribers will not be found for it.
class ListenerTypes {
public:
    // All listener interfaces, in a fixed order; the order in which one subscriber joins its lists.
    static std::span<const ListenerType> All();
    // The registered listener interface with that key, or null.
    static const ListenerType* Find(std::type_index type);
};

} // namespace Parlune::Core::Events

#pragma once

#include "economy/gems/ConsumableChangeType.h"

#include <cstdint>
#include <functional>

namespace Engine {
class Object;
}

namespace Parlune::Types {

// A counted resource: a balance that grows with Add and shrinks only through TrySpend, and an event raised
// with the new balance after each change.
class IConsumable {
public:
    // Called with the new balance and the kind of the change.
    using CountChangedHandler = std::function<void(int count, ConsumableChangeType changeType)>;
    using SubscriptionId = uint64_t; // never 0

    virtual ~IConsumable() = default;

    // Adds `count` (0 or more) to the balance.
    virtual void Add(int count) = 0;
    // Takes `count` (0 or more) when the balance holds it, all or nothing; true when taken.
    virtual bool TrySpend(int count) = 0;
    // A handler that is called until it is unsubscribed.
    virtual SubscriptionId SubscribeOnCountChanged(CountChangedHandler handler) = 0;
    // A handler that lives as long as `owner` (a view, say): it is never called after the owner is destroyed.
    virtual SubscriptionId SubscribeOnCountChanged(const Engine::Object& owner, CountChangedHandler handler) = 0;
    virtual void UnsubscribeOnCountChanged(SubscriptionId id) = 0;
    virtual int Count() const = 0;
};

} // namespace Parlune::Types

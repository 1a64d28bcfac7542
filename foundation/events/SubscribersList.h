#pragma once

#include "platform/engine/Object.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Parlune::Core::Events {

// The ordered subscribers of one listener type, safe to change while it is being walked.
//
// While a dispatch runs (Executing), Remove only empties the removed entry's slot, so the dispatch loop never
// sees entries shift under its index; the emptied slots are compacted once, when the outermost dispatch ends.
// Add always appends, so a subscriber added during a dispatch is reached by that same dispatch.
// Dispatches of one list may nest (a handler raising the same event again): the list counts them and only the
// outermost one compacts. Entries are borrowed pointers; the list never owns or deletes them.
//
// A subscriber that is an engine object also leaves its life token, so that the bus can tell it was destroyed
// without unsubscribing and skip it instead of calling freed memory. The tokens are only read again when some
// engine object has died since this list last looked (Engine::Object::DeathCount), so a dispatch reads nothing
// more per entry than the listener pointer. Who subscribed, the token and the class name for the error line
// live beside List, index for index.
template <typename T>
class SubscribersList {
public:
    struct Entry {
        void* Listener; // The subscriber cast to the list's listener interface (cast back to exactly it); null
                        // once removed during a dispatch.
    };

    // Who an entry of List belongs to.
    struct Subscription {
        T* Subscriber;
        std::shared_ptr<const Engine::LifeToken> Owner; // null for a subscriber that is not an engine object
        const std::type_info* Class;                    // the subscriber's concrete class, for the dead log

        bool OwnerAlive() const { return Owner == nullptr || Owner->Alive; }
    };

    std::vector<Entry> List; // Subscription order.

    // True while at least one dispatch of this list runs.
    bool Executing() const { return _executingDepth > 0; }

    // Appends the subscriber; no duplicate check (subscribing twice means being called twice).
    void Add(T* subscriber, void* listener, std::shared_ptr<const Engine::LifeToken> owner = nullptr,
             const std::type_info* concreteClass = nullptr) {
        List.push_back(Entry{listener});
        _subscriptions.push_back(Subscription{subscriber, std::move(owner), concreteClass});
    }

    // Removes the first occurrence of the subscriber; nothing happens when it is absent. The entry of a dead
    // engine object never matches: a new object at the same address is another subscriber.
    void Remove(T* subscriber) {
        for (size_t index = 0; index < List.size(); ++index) {
            if (List[index].Listener != nullptr && _subscriptions[index].Subscriber == subscriber &&
                _subscriptions[index].OwnerAlive()) {
                Empty(index);
                return;
            }
        }
    }

    // Empties the slot at `index` (dropped now, or at the end of the outermost dispatch while one runs).
    void Empty(size_t index) {
        if (Executing()) {
            List[index] = Entry{nullptr};
            _subscriptions[index] = Subscription{nullptr, nullptr, nullptr};
            _needsCleanUp = true;
            return;
        }
        List.erase(List.begin() + static_cast<std::ptrdiff_t>(index));
        _subscriptions.erase(_subscriptions.begin() + static_cast<std::ptrdiff_t>(index));
    }

    // Who subscribed the entry at `index` of List.
    const Subscription& SubscriptionAt(size_t index) const { return _subscriptions[index]; }

    // True when an engine object died since SweepDestroyed last ran: an entry may belong to a dead subscriber.
    bool MayHoldDestroyed() const { return _sweptAtDeathCount != Engine::Object::DeathCount(); }
    // Empties (as Remove does) the entry of every subscriber destroyed without unsubscribing, after telling
    // `report` its index; then nothing needs checking until the next death.
    template <typename Report>
    void SweepDestroyed(Report&& report) {
        _sweptAtDeathCount = Engine::Object::DeathCount();
        for (size_t index = 0; index < List.size();) {
            if (List[index].Listener == nullptr || _subscriptions[index].OwnerAlive()) {
                ++index;
                continue;
            }
            report(index);
            Empty(index);
            if (Executing()) {
                ++index; // only emptied; outside a dispatch the next entry has moved down to this index
            }
        }
    }

    // Called by the dispatcher around one walk of List.
    void BeginExecution() { ++_executingDepth; }
    void EndExecution() {
        if (--_executingDepth == 0) {
            Cleanup();
        }
    }

    // Drops every slot emptied during a dispatch, keeping the order of the others.
    void Cleanup() {
        if (!_needsCleanUp) {
            return;
        }
        size_t kept = 0;
        for (size_t index = 0; index < List.size(); ++index) {
            if (List[index].Listener != nullptr) {
                List[kept] = List[index];
                _subscriptions[kept] = std::move(_subscriptions[index]);
                ++kept;
            }
        }
        List.erase(List.begin() + static_cast<std::ptrdiff_t>(kept), List.end());
        _subscriptions.erase(_subscriptions.begin() + static_cast<std::ptrdiff_t>(kept), _subscriptions.end());
        _needsCleanUp = false;
    }

private:
    std::vector<Subscription> _subscriptions; // index for index with List
    uint64_t _sweptAtDeathCount = 0;
    int _executingDepth = 0;
    bool _needsCleanUp = false;
};

} // namespace Parlune::Core::Events

#pragma once

#include "platform/engine/Object.h"

#include <algorithm>
#include <cstddef>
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
// A subscriber that is an engine object also leaves its life token in its entry, so that a dispatch can tell
// it was destroyed without unsubscribing (and skip it instead of calling freed memory).
template <typename T>
class SubscribersList {
public:
    struct Entry {
        T* Subscriber;  // Null once removed during a dispatch.
        void* Listener; // The subscriber already cast to the list's listener interface (cast back to exactly it).
        std::shared_ptr<const Engine::LifeToken> Owner; // Null for a subscriber that is not an engine object.
        const std::type_info* Class = nullptr;          // The subscriber's concrete class, named in the dead log.

        // False once the engine object that subscribed has been destroyed.
        bool OwnerAlive() const { return Owner == nullptr || Owner->alive; }
    };

    std::vector<Entry> List; // Subscription order.

    // True while at least one dispatch of this list runs.
    bool Executing() const { return _executingDepth > 0; }

    // Appends the subscriber; no duplicate check (subscribing twice means being called twice).
    void Add(T* subscriber, void* listener, std::shared_ptr<const Engine::LifeToken> owner = nullptr,
             const std::type_info* concreteClass = nullptr) {
        List.push_back(Entry{subscriber, listener, std::move(owner), concreteClass});
    }

    // Removes the first occurrence of the subscriber; nothing happens when it is absent. The entry of a dead
    // engine object never matches: a new object at the same address is another subscriber.
    void Remove(T* subscriber) {
        auto found = std::find_if(List.begin(), List.end(), [subscriber](const Entry& entry) {
            return entry.Subscriber == subscriber && entry.OwnerAlive();
        });
        if (found == List.end()) {
            return;
        }
        Empty(static_cast<size_t>(found - List.begin()));
    }

    // Empties the slot at `index` (dropped now, or at the end of the outermost dispatch while one runs).
    void Empty(size_t index) {
        if (Executing()) {
            List[index] = Entry{nullptr, nullptr};
            _needsCleanUp = true;
            return;
        }
        List.erase(List.begin() + static_cast<std::ptrdiff_t>(index));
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
        std::erase_if(List, [](const Entry& entry) { return entry.Subscriber == nullptr; });
        _needsCleanUp = false;
    }

private:
    int _executingDepth = 0;
    bool _needsCleanUp = false;
};

} // namespace Parlune::Core::Events

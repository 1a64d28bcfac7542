#pragma once

#include <algorithm>
#include <vector>

namespace Parlune::Core::Events {

// The ordered subscribers of one listener type, safe to change while it is being walked.
//
// While a dispatch runs (Executing), Remove only empties the removed entry's slot, so the dispatch loop never
// sees entries shift under its index; the emptied slots are compacted once, when the outermost dispatch ends.
// Add always appends, so a subscriber added during a dispatch is reached by that same dispatch.
// Dispatches of one list may nest (a handler raising the same event again): the list counts them and only the
// outermost one compacts. Entries are borrowed pointers; the list never owns or deletes them.
template <typename T>
class SubscribersList {
public:
    struct Entry {
        T* Subscriber;  // Null once removed during a dispatch.
        void* Listener; // The subscriber already cast to the list's listener interface (cast back to exactly it).
    };

    std::vector<Entry> List; // Subscription order.

    // True while at least one dispatch of this list runs.
    bool Executing() const { return _executingDepth > 0; }

    // Appends the subscriber; no duplicate check (subscribing twice means being called twice).
    void Add(T* subscriber, void* listener) { List.push_back(Entry{subscriber, listener}); }

    // Removes the first occurrence of the subscriber; nothing happens when it is absent.
    void Remove(T* subscriber) {
        auto found = std::find_if(List.begin(), List.end(),
                                  [subscriber](const Entry& entry) { return entry.Subscriber == subscriber; });
        if (found == List.end()) {
            return;
        }
        if (Executing()) {
            *found = Entry{nullptr, nullptr};
            _needsCleanUp = true;
            return;
        }
        List.erase(found);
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

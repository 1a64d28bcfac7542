#pragma once

#include "platform/engine/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Parlune {

// A multicast event of a shared data asset (a story channel, a character holder, a counter): handlers are
// called in the order they subscribed, each time Invoke runs.
//
// Data assets outlive the scene objects that listen to them, so a handler can be tied to its owner, an
// engine object: once the owner is destroyed the handler is never called again and its slot is dropped,
// whether or not the owner unsubscribed. Handlers without an owner stay until Unsubscribe.
//
// Changes during an Invoke are safe: a handler added during an Invoke is first called by the next one; a
// handler removed (or whose owner died) before it was reached is not called; slots are compacted when the
// outermost Invoke ends. An exception thrown by a handler ends that Invoke and reaches its caller (the
// later handlers are not called), as a plain delegate call would. Main thread only.
template <class... Args>
class MulticastEvent {
public:
    using Handler = std::function<void(Args...)>;
    using SubscriptionId = uint64_t; // never 0

    // A handler that lives as long as `owner`.
    SubscriptionId Subscribe(const Engine::Object& owner, Handler handler) {
        return Add(owner.Token(), std::move(handler));
    }
    // A handler without an owner; keep the id to unsubscribe.
    SubscriptionId Subscribe(Handler handler) { return Add(nullptr, std::move(handler)); }

    // Removes the subscription; an unknown or already removed id does nothing.
    void Unsubscribe(SubscriptionId id) {
        for (Slot& slot : _slots) {
            if (slot.id == id && id != 0) {
                slot.id = 0;
                break;
            }
        }
        Compact();
    }

    // Whether a call of Invoke would reach at least one handler.
    bool HasSubscribers() const { return SubscriberCount() > 0; }
    size_t SubscriberCount() const {
        size_t count = 0;
        for (const Slot& slot : _slots) {
            count += IsLive(slot) ? 1 : 0;
        }
        return count;
    }

    // Calls every live handler with the arguments.
    void Invoke(Args... args) {
        struct Depth {
            MulticastEvent& event;
            explicit Depth(MulticastEvent& e) : event(e) { ++event._invokeDepth; }
            ~Depth() {
                --event._invokeDepth;
                event.Compact();
            }
        } depth(*this);
        const size_t count = _slots.size();
        for (size_t index = 0; index < count; ++index) {
            if (!IsLive(_slots[index])) {
                continue;
            }
            // A handler may subscribe others and so move the slots: call a copy of its shared pointer.
            std::shared_ptr<const Handler> handler = _slots[index].handler;
            (*handler)(args...);
        }
    }

private:
    struct Slot {
        SubscriptionId id;
        std::shared_ptr<const Engine::LifeToken> owner; // null: no owner
        std::shared_ptr<const Handler> handler;
    };

    static bool IsLive(const Slot& slot) { return slot.id != 0 && (!slot.owner || slot.owner->alive); }

    SubscriptionId Add(std::shared_ptr<const Engine::LifeToken> owner, Handler handler) {
        Compact();
        const SubscriptionId id = ++_lastId;
        _slots.push_back(Slot{id, std::move(owner), std::make_shared<const Handler>(std::move(handler))});
        return id;
    }

    void Compact() {
        if (_invokeDepth > 0) {
            return;
        }
        std::erase_if(_slots, [](const Slot& slot) { return !IsLive(slot); });
    }

    std::vector<Slot> _slots;
    SubscriptionId _lastId = 0;
    int _invokeDepth = 0;
};

} // namespace Parlune

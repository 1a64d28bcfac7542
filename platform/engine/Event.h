#pragma once

#include "platform/engine/Object.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// The one multicast event of the game's components: a button's click, a data asset's change, a navigation
// step. Handlers are plain callables, called in the order they were added, each time Invoke runs.
//
// Promises:
// - AddListener returns a token, never 0 and never reused by one event; RemoveListener(token) removes
//   exactly that handler (an unknown or already removed token does nothing).
// - A handler may have an owner, an engine object: once the owner is destroyed the handler is never called
//   again and its slot is dropped, whether or not anyone removed it. Handlers without an owner stay until
//   they are removed.
// - Added during an Invoke: first called by the next Invoke (one started after the add, a nested one
//   included), never by the Invoke that is running.
// - Removed during an Invoke (or its owner destroyed) before it was reached: not called. A handler may
//   remove itself; it runs to its end.
// - Invoke may be re-entered from a handler; emptied slots are compacted once the outermost Invoke ends.
// - A handler that throws ends that Invoke: the exception reaches the caller of Invoke, the later handlers
//   are not called, and the event stays usable.
// - A handler may destroy the event itself (delete the object that holds it): the running Invoke, and every
//   Invoke it is nested in, returns as soon as that handler returns, without touching the event again.
//
// Adding allocates (the handler is kept behind a shared pointer, so that a running handler survives its
// own removal and moves of the slots); an Invoke allocates nothing. Main thread only; no locks.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = uint64_t;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        if (_destroyed != nullptr) {
            *_destroyed = true;
        }
    }

    // A handler that stays until RemoveListener.
    Token AddListener(Handler handler) { return Add(nullptr, std::move(handler)); }
    // A handler that lives as long as `owner`, or until RemoveListener.
    Token AddListener(const Object& owner, Handler handler) { return Add(owner.Token(), std::move(handler)); }

    void RemoveListener(Token token) {
        if (token == 0) {
            return;
        }
        for (Slot& slot : _slots) {
            if (slot.Id == token) {
                slot.Id = 0;
                break;
            }
        }
        Compact();
    }
    void RemoveAllListeners() {
        for (Slot& slot : _slots) {
            slot.Id = 0;
        }
        Compact();
    }

    // The handlers an Invoke would call now (removed ones and those of destroyed owners do not count).
    size_t ListenerCount() const {
        size_t count = 0;
        for (const Slot& slot : _slots) {
            count += IsLive(slot) ? 1 : 0;
        }
        return count;
    }
    bool HasListeners() const { return ListenerCount() > 0; }

    // Calls every live handler that was added before this call, with the arguments.
    void Invoke(Args... args) {
        InvokeScope scope(*this);
        const size_t count = _slots.size();
        for (size_t index = 0; index < count; ++index) {
            if (!IsLive(_slots[index])) {
                continue;
            }
            // A copy of the pointer keeps the callable alive while it runs, whatever it does to the slots.
            const std::shared_ptr<const Handler> handler = _slots[index].Callable;
            (*handler)(args...);
            if (scope.Destroyed) {
                return;
            }
        }
    }

private:
    struct Slot {
        Token Id;                               // 0 once removed
        std::shared_ptr<const LifeToken> Owner; // null: no owner
        std::shared_ptr<const Handler> Callable;
    };

    // One running Invoke. The event points at the innermost scope's flag, and each scope remembers the flag
    // of the Invoke it is nested in, so that the event's destructor reaches all of them through the chain.
    struct InvokeScope {
        Event& Target;
        bool* Outer;
        bool Destroyed = false;

        explicit InvokeScope(Event& e) : Target(e), Outer(e._destroyed) {
            Target._destroyed = &Destroyed;
            ++Target._invokeDepth;
        }
        ~InvokeScope() {
            if (Destroyed) {
                if (Outer != nullptr) {
                    *Outer = true;
                }
                return;
            }
            Target._destroyed = Outer;
            --Target._invokeDepth;
            Target.Compact();
        }
        InvokeScope(const InvokeScope&) = delete;
        InvokeScope& operator=(const InvokeScope&) = delete;
    };

    static bool IsLive(const Slot& slot) { return slot.Id != 0 && (!slot.Owner || slot.Owner->Alive); }

    Token Add(std::shared_ptr<const LifeToken> owner, Handler handler) {
        Compact();
        const Token token = ++_lastToken;
        _slots.push_back(Slot{token, std::move(owner), std::make_shared<const Handler>(std::move(handler))});
        return token;
    }

    void Compact() {
        if (_invokeDepth == 0) {
            std::erase_if(_slots, [](const Slot& slot) { return !IsLive(slot); });
        }
    }

    std::vector<Slot> _slots;
    Token _lastToken = 0;
    int _invokeDepth = 0;
    bool* _destroyed = nullptr; // the innermost running Invoke's flag
};

} // namespace Engine

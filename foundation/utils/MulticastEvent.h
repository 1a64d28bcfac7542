#pragma once

#include "platform/engine/Event.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace Parlune {

// A multicast event of a shared data asset (a story channel, a character holder, a counter), under the
// names the game's data assets use; the engine's one event underneath, whose header states what it promises.
//
// Data assets outlive the scene objects that listen to them, so a handler is usually tied to its owner, an
// engine object: once the owner is destroyed the handler is never called again and its slot is dropped,
// whether or not the owner unsubscribed. Handlers without an owner stay until Unsubscribe.
// A handler added during an Invoke is first called by the next one; one removed (or whose owner died) before
// it was reached is not called; an exception thrown by a handler ends that Invoke and reaches its caller.
template <class... Args>
class MulticastEvent {
public:
    using Handler = typename Engine::Event<Args...>::Handler;
    using SubscriptionId = uint64_t; // never 0

    // A handler that lives as long as `owner`.
    SubscriptionId Subscribe(const Engine::Object& owner, Handler handler) {
        return _event.AddListener(owner, std::move(handler));
    }
    // A handler without an owner; keep the id to unsubscribe.
    SubscriptionId Subscribe(Handler handler) { return _event.AddListener(std::move(handler)); }
    // Removes the subscription; an unknown or already removed id does nothing.
    void Unsubscribe(SubscriptionId id) { _event.RemoveListener(id); }
    // Removes every subscription (a process-wide event between tests).
    void UnsubscribeAll() { _event.RemoveAllListeners(); }

    // Whether a call of Invoke would reach at least one handler.
    bool HasSubscribers() const { return _event.HasListeners(); }
    size_t SubscriberCount() const { return _event.ListenerCount(); }

    // Calls every live handler with the arguments.
    void Invoke(Args... args) { _event.Invoke(std::forward<Args>(args)...); }

private:
    Engine::Event<Args...> _event;
};

} // namespace Parlune

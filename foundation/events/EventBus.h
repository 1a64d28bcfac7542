#pragma once

#include "foundation/events/IGlobalSubscriber.h"
#include "foundation/events/SubscribersList.h"
#include "platform/engine/ProcessState.h"

#include <cstdint>
#include <exception>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace Parlune::Core::Events {

// The process-wide publish/subscribe bus, keyed by listener interface.
//
// An object subscribes itself and then receives every event whose listener interface its class implements
// (found by EventBusHelper among the interfaces registered in ListenerTypes). Components subscribe in OnEnable
// and unsubscribe in OnDisable.
//
// Ownership: the bus stores borrowed pointers. A subscriber must unsubscribe before it is destroyed. One that is
// an engine object (a component) and forgot is noticed through its life token, remembered at Subscribe: the
// next dispatch of each of its lists skips it, logs one error naming its class, and drops the entry as if it
// had unsubscribed. A subscriber that is not an engine object has no token: it is called even when dead.
// The tokens are read only when an engine object has died since the list last looked, so a raise costs what
// it cost before this check while nothing dies.
//
// Listener interfaces: RaiseEvent<T> of an interface missing from the registry (ListenerTypes) is a
// programming error, since no subscriber could ever be found for it: it logs an error and throws
// std::logic_error, at every raise until the interface is registered. A registered type pays for the check
// once per process.
//
// Dispatch promises (RaiseEvent<T>):
// - subscribers of T are called in the order they subscribed; subscribing twice means being called twice;
// - a subscriber added during a dispatch of T is called by that same dispatch;
// - a subscriber removed during a dispatch is not called if it had not been reached yet;
// - a handler that throws is logged (the exception's text) and the others still run; the raiser never sees it;
// - handlers may subscribe, unsubscribe and raise events (the same one included) from inside a handler;
// - a raise of a type nobody subscribed to costs one lookup; a raise allocates nothing.
//
// Main thread only; no locks.
class EventBus {
public:
    // Adds the subscriber to the list of each of its listener types, creating lists on first use.
    static void Subscribe(IGlobalSubscriber* subscriber);
    // Removes one occurrence of the subscriber from each of its lists (only empties the slot during a dispatch).
    static void Unsubscribe(IGlobalSubscriber* subscriber);

    // Calls `action(listener)` with every subscriber of the listener interface T, as a T&.
    // The action is taken by reference and never copied or stored, so any callable works without allocating.
    template <typename T, typename Action>
    static void RaiseEvent(Action&& action);

    // The list of a listener type, or null when nothing ever subscribed to it (for inspection and tests).
    static const SubscribersList<IGlobalSubscriber>* GetSubscribers(std::type_index type);
    template <typename T>
    static const SubscribersList<IGlobalSubscriber>* GetSubscribers() {
        return GetSubscribers(typeid(T));
    }

private:
    // Forgets the process-wide state below (Engine::ProcessState::ResetAll).
    static const Engine::ProcessState::Registrar _processStateReset;
    static SubscribersList<IGlobalSubscriber>* FindList(std::type_index type);
    static void LogHandlerFailure(std::exception_ptr failure);
    // Throws (after an error line) unless the listener interface is registered; true otherwise.
    static bool RequireRegistered(std::type_index type);
    // Logs every subscriber of the list destroyed without unsubscribing, and empties its slot.
    static void DropDestroyedSubscribers(SubscribersList<IGlobalSubscriber>& list);

    static std::unordered_map<std::type_index, SubscribersList<IGlobalSubscriber>> _subscribers;
};

template <typename T, typename Action>
void EventBus::RaiseEvent(Action&& action) {
    static_assert(std::is_base_of_v<IGlobalSubscriber, T>, "RaiseEvent<T>: T must be an event-bus listener interface");
    static_assert(std::is_invocable_v<Action&, T&>, "RaiseEvent<T>: the action must accept a T&");

    // Function-local static: the registry is searched once per listener type, not at every raise.
    [[maybe_unused]] static const bool registered = RequireRegistered(typeid(T));

    SubscribersList<IGlobalSubscriber>* list = FindList(typeid(T));
    if (list == nullptr) {
        return;
    }
    list->BeginExecution();
    if (list->MayHoldDestroyed()) [[unlikely]] {
        DropDestroyedSubscribers(*list);
    }
    uint64_t deaths = Engine::Object::DeathCount();
    // The length is read again at every step: handlers may append subscribers to this very list.
    for (size_t index = 0; index < list->List.size(); ++index) {
        // Checked at every step: a handler may be the one that destroys a later subscriber.
        if (Engine::Object::DeathCount() != deaths) [[unlikely]] {
            DropDestroyedSubscribers(*list);
            deaths = Engine::Object::DeathCount();
        }
        void* listener = list->List[index].Listener;
        if (listener == nullptr) {
            continue;
        }
        try {
            // Exact: the list of T only holds subscribers cast to T* when they joined it.
            action(*static_cast<T*>(listener));
        } catch (...) {
            LogHandlerFailure(std::current_exception());
        }
    }
    list->EndExecution();
}

} // namespace Parlune::Core::Events

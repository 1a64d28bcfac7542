/*
 * Maintains one subscriber list per listener interface. Subscribe and Unsubscribe both take an
 * object's interfaces from EventBusHelper, so it leaves the same lists it joined. RaiseEvent, a
 * template in the header, walks a list and relies on the functions here for the registry check,
 * the sweep of destroyed subscribers and the logging of exceptions.
 */
#include "foundation/events/EventBus.h"

#include "foundation/events/EventBusHelper.h"
#include "foundation/events/ListenerTypes.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"

#include <stdexcept>
#include <string>

namespace Parlune::Core::Events {

std::unordered_map<std::type_index, SubscribersList<IGlobalSubscriber>> EventBus::_subscribers;

void EventBus::Subscribe(IGlobalSubscriber* subscriber) {
    if (subscriber == nullptr) {
        return;
    }
    // Components are engine objects: their life token lets a dispatch notice one destroyed while subscribed.
    const auto* object = dynamic_cast<const Engine::Object*>(subscriber);
    const std::shared_ptr<const Engine::LifeToken> owner = object != nullptr ? object->Token() : nullptr;
    // Recorded now because the class cannot be read from an object that is already destroyed, and
    // DropDestroyedSubscribers needs it for its message.
    const std::type_info& concreteClass = typeid(*subscriber);
    for (std::type_index type : EventBusHelper::GetSubscriberTypes(*subscriber)) {
        // Find cannot return null here, since the types were taken from the same registry. The
        // cast pointer is stored beside the subscriber because the two addresses can differ, and
        // RaiseEvent casts the stored one straight back to T.
        _subscribers[type].Add(subscriber, ListenerTypes::Find(type)->CastTo(*subscriber), owner, &concreteClass);
    }
}

void EventBus::Unsubscribe(IGlobalSubscriber* subscriber) {
    if (subscriber == nullptr) {
        return;
    }
    for (std::type_index type : EventBusHelper::GetSubscriberTypes(*subscriber)) {
        // Searching instead of indexing the map avoids creating an empty list for a type that has
        // none.
        if (SubscribersList<IGlobalSubscriber>* list = FindList(type)) {
            list->Remove(subscriber);
        }
    }
}

const SubscribersList<IGlobalSubscriber>* EventBus::GetSubscribers(std::type_index type) {
    return FindList(type);
}

const Engine::ProcessState::Registrar EventBus::_processStateReset("Core::Events::EventBus",
                                                                   [] { _subscribers.clear(); });

SubscribersList<IGlobalSubscriber>* EventBus::FindList(std::type_index type) {
    // Lists live in map nodes, whose addresses survive rehashing when a handler subscribes a new type.
    auto found = _subscribers.find(type);
    return found == _subscribers.end() ? nullptr : &found->second;
}

// Rethrowing is how the stored exception's type is recovered. The pointer must not be null;
// RaiseEvent passes the exception it is currently catching.
void EventBus::LogHandlerFailure(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        Engine::Log::Exception(exception);
    } catch (...) {
        Engine::Log::Exception(std::string_view("An event handler threw something that is not a std::exception"));
    }
}

// The throw leaves RaiseEvent's local static uninitialised, so the next raise of that type runs
// this check again.
bool EventBus::RequireRegistered(std::type_index type) {
    if (ListenerTypes::Find(type) != nullptr) {
        return true;
    }
    const std::string message = "EventBus: " + Engine::TypeName::Of(type) +
                                " is not in the registry of listener types, so no subscriber of it would ever be "
                                "called; add it to ListenerTypes.cpp";
    Engine::Log::Error(message);
    throw std::logic_error(message);
}

void EventBus::DropDestroyedSubscribers(SubscribersList<IGlobalSubscriber>& list) {
    list.SweepDestroyed([&list](size_t index) {
        const std::type_info* concreteClass = list.SubscriptionAt(index).Class;
        const std::string name = concreteClass != nullptr ? Engine::TypeName::Of(*concreteClass) : "A subscriber";
        Engine::Log::Error(name + " was destroyed without unsubscribing from the event bus; unsubscribe in OnDisable");
    });
}

} // namespace Parlune::Core::Events

#include "foundation/events/EventBus.h"

#include "foundation/events/EventBusHelper.h"
#include "foundation/events/ListenerTypes.h"
#include "platform/engine/Log.h"

namespace Parlune::Core::Events {

std::unordered_map<std::type_index, SubscribersList<IGlobalSubscriber>> EventBus::_subscribers;

void EventBus::Subscribe(IGlobalSubscriber* subscriber) {
    if (subscriber == nullptr) {
        return;
    }
    for (std::type_index type : EventBusHelper::GetSubscriberTypes(*subscriber)) {
        _subscribers[type].Add(subscriber, ListenerTypes::Find(type)->CastTo(*subscriber));
    }
}

void EventBus::Unsubscribe(IGlobalSubscriber* subscriber) {
    if (subscriber == nullptr) {
        return;
    }
    for (std::type_index type : EventBusHelper::GetSubscriberTypes(*subscriber)) {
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

void EventBus::LogHandlerFailure(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        Engine::Log::Exception(exception);
    } catch (...) {
        Engine::Log::Exception(std::string_view("An event handler threw something that is not a std::exception"));
    }
}

} // namespace Parlune::Core::Events

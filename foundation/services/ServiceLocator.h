#pragma once

#include "foundation/services/IGameService.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/TypeName.h"

#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace Parlune::Core {

// The process-wide registry from a service interface type to the one object that serves it.
//
// Services add themselves when their component is enabled and remove themselves when it is disabled, so the
// registry survives scene loads with whatever lives on. A duplicate, a miss and the removal of an absent key are
// logged as errors and never thrown. The registry borrows the objects: a service must remove itself before it
// is destroyed. Main thread only.
class ServiceLocator {
public:
    // Registers `gameService` under `type`. When the key is taken, logs
    // "You are trying to register duplicated service <concrete class of gameService>" and keeps the first.
    static void AddService(std::type_index type, IGameService* gameService);
    template <typename TService>
    static void AddService(TService* gameService) {
        AddService(typeid(TService), static_cast<IGameService*>(gameService));
    }

    // The object registered under T, or null with the error "Can't find service <T>".
    // An object under T that is not a T is a programming error: std::logic_error.
    template <typename T>
    static T* GetService();

    // Unregisters `type`, whichever object asks. When absent, logs "Service <type> was not registred".
    static void RemoveService(std::type_index type);
    template <typename TService>
    static void RemoveService() {
        RemoveService(typeid(TService));
    }

private:
    // Forgets the process-wide state below (Engine::ProcessState::ResetAll).
    static const Engine::ProcessState::Registrar _processStateReset;
    static IGameService* Find(std::type_index type);
    static void LogMissing(std::type_index type);

    static std::unordered_map<std::type_index, IGameService*> _services;
};

template <typename T>
T* ServiceLocator::GetService() {
    IGameService* stored = Find(typeid(T));
    if (stored == nullptr) {
        LogMissing(typeid(T));
        return nullptr;
    }
    T* service = dynamic_cast<T*>(stored);
    if (service == nullptr) {
        throw std::logic_error("ServiceLocator: the service registered as " + Engine::TypeName::Of<T>() + " is a " +
                               Engine::TypeName::OfObject(*stored) +
                               ", which does not implement it; register it under " +
                               "the interface it implements instead");
    }
    return service;
}

} // namespace Parlune::Core

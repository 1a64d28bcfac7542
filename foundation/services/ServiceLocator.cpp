/*
 * Maps each service interface type to one borrowed object. Adding never replaces an entry, and
 * lookup returns the stored pointer for the template in the header to cast to the requested type.
 * Problems are logged and the caller carries on.
 */
#include "foundation/services/ServiceLocator.h"

#include "platform/engine/Log.h"

namespace Parlune::Core {

std::unordered_map<std::type_index, IGameService*> ServiceLocator::_services;

void ServiceLocator::AddService(std::type_index type, IGameService* gameService) {
    if (_services.contains(type)) {
        // Names the newcomer's own class, which tells which component is the second one in the scene.
        const std::string name =
            gameService != nullptr ? Engine::TypeName::OfObject(*gameService) : Engine::TypeName::Of(type);
        Engine::Log::Error("You are trying to register duplicated service " + name);
        return;
    }
    // A null pointer is stored too: the key then counts as taken, while Find returns null just as
    // it does for an absent key.
    _services.emplace(type, gameService);
}

void ServiceLocator::RemoveService(std::type_index type) {
    if (!_services.contains(type)) {
        Engine::Log::Error("Service " + Engine::TypeName::Of(type) + " was not registred");
    }
    // Also reached after the error above, where erasing an absent key changes nothing.
    _services.erase(type);
}

const Engine::ProcessState::Registrar ServiceLocator::_processStateReset("Core::ServiceLocator",
                                                                         [] { _services.clear(); });

IGameService* ServiceLocator::Find(std::type_index type) {
    auto found = _services.find(type);
    return found == _services.end() ? nullptr : found->second;
}

void ServiceLocator::LogMissing(std::type_index type) {
    Engine::Log::Error("Can't find service " + Engine::TypeName::Of(type));
}

} // namespace Parlune::Core

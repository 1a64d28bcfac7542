/*
 * Serves the remote configuration interface from a record that starts as the default one, and is
 * registered with the service locator while the component is enabled. Handlers are stored by id
 * but not called here.
 */
#include "devtools/check/FakeRemoteConfig.h"

#include "foundation/remote/RemoteConfigDefaults.h"
#include "foundation/services/ServiceLocator.h"

namespace Parlune::Check {

FakeRemoteConfig::FakeRemoteConfig() : _configData(Remote::RemoteConfigDefaults::DefaultsRecord()) {}

int FakeRemoteConfig::SubscribeOnConfigInitialized(ConfigInitializedHandler handler) {
    // Ids only count up, so a late unsubscribe cannot remove a newer handler.
    const int id = _nextId++;
    _onConfigInitialized.emplace(id, std::move(handler));
    return id;
}

void FakeRemoteConfig::UnsubscribeOnConfigInitialized(int id) {
    _onConfigInitialized.erase(id);
}

void FakeRemoteConfig::RegisterService() {
    Core::ServiceLocator::AddService<Remote::IRemoteConfig>(this);
}

void FakeRemoteConfig::UnregisterService() {
    Core::ServiceLocator::RemoveService<Remote::IRemoteConfig>();
}

} // namespace Parlune::Check

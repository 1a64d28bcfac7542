/*
 * Serves an in-memory record as the remote configuration, registered with the service locator from
 * Awake until OnDestroy.
 */
#pragma once

#include "foundation/remote/IRemoteConfig.h"
#include "foundation/remote/RemoteConfigData.h"
#include "foundation/remote/RemoteConfigDefaults.h"
#include "foundation/services/ServiceLocator.h"
#include "platform/engine/Component.h"

namespace Testing {

// The remote configuration with the built-in values, which a test changes in Data before the scene starts.
class FakeRemoteConfig : public Engine::Component, public Parlune::Remote::IRemoteConfig {
public:
    // Each instance has its own record. ConfigData returns a reference to it, so a change shows at
    // the next read through that reference.
    Parlune::Remote::RemoteConfigData Data = Parlune::Remote::RemoteConfigDefaults::DefaultsRecord();
    const Parlune::Remote::IRemoteConfigData& ConfigData() const override { return Data; }
    // The handler is dropped and never called, so code that waits for this event stays waiting.
    int SubscribeOnConfigInitialized(ConfigInitializedHandler) override { return 0; }
    void UnsubscribeOnConfigInitialized(int) override {}
    void RegisterService() override { Parlune::Core::ServiceLocator::AddService<IRemoteConfig>(this); }
    void UnregisterService() override { Parlune::Core::ServiceLocator::RemoveService<IRemoteConfig>(); }
    void Awake() override { RegisterService(); }
    void OnDestroy() override { UnregisterService(); }
};

} // namespace Testing

#pragma once

#include "foundation/remote/IRemoteConfig.h"
#include "foundation/remote/RemoteConfigData.h"
#include "platform/engine/Component.h"

#include <map>

namespace Parlune::Check {

// A stand-in remote configuration for developer scenes and the content checker: serves a fixed record (the
// build's defaults unless set) and never announces an initialisation.
class FakeRemoteConfig : public Engine::Component, public Remote::IRemoteConfig {
public:
    FakeRemoteConfig();

    void SetConfigData(Remote::RemoteConfigData configData) { _configData = std::move(configData); }

    const Remote::IRemoteConfigData& ConfigData() const override { return _configData; }
    int SubscribeOnConfigInitialized(ConfigInitializedHandler handler) override;
    void UnsubscribeOnConfigInitialized(int id) override;
    void RegisterService() override;
    void UnregisterService() override;

    void OnEnable() override { RegisterService(); }
    void OnDisable() override { UnregisterService(); }

private:
    Remote::RemoteConfigData _configData;
    std::map<int, ConfigInitializedHandler> _onConfigInitialized;
    int _nextId = 1;
};

} // namespace Parlune::Check

#pragma once

namespace Parlune::Remote {
class IRemoteConfigData;
}

namespace Parlune::Core {

// The tuning values the reward popups read when they start: the remote configuration's record, looked up in the
// service registry at the call, or the built-in values where the scene has no remote configuration (the
// registry logs the miss).
class RewardConfig {
public:
    static const Remote::IRemoteConfigData& Current();
};

} // namespace Parlune::Core

#pragma once

#include "foundation/remote/ConfigInitResult.h"
#include "foundation/remote/IRemoteConfigData.h"
#include "foundation/services/IGameService.h"

#include <functional>

namespace Parlune::Remote {

// The remote configuration service (registered in ServiceLocator under IRemoteConfig).
class IRemoteConfig : public virtual Core::IGameService {
public:
    using ConfigInitializedHandler = std::function<void(ConfigInitResult)>;

    // The live tuning record; lives as long as the service.
    virtual const IRemoteConfigData& ConfigData() const = 0;
    // OnConfigInitialized: raised once per run, on the main thread, with REMOTE, DEFAULT or FAILED.
    // Subscribe returns the id to unsubscribe with; a handler may unsubscribe while being called.
    virtual int SubscribeOnConfigInitialized(ConfigInitializedHandler handler) = 0;
    virtual void UnsubscribeOnConfigInitialized(int id) = 0;
};

} // namespace Parlune::Remote

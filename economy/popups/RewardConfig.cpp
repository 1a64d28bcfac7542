/*
 * Picks the record of tuning values a popup reads, keeping the fallback in a function-local static
 * so that the returned reference stays valid in either case.
 */
#include "economy/popups/RewardConfig.h"

#include "foundation/remote/IRemoteConfig.h"
#include "foundation/remote/RemoteConfigData.h"
#include "foundation/remote/RemoteConfigDefaults.h"
#include "foundation/services/ServiceLocator.h"

namespace Parlune::Core {

const Remote::IRemoteConfigData& RewardConfig::Current() {
    static const Remote::RemoteConfigData BUILT_IN = Remote::RemoteConfigDefaults::DefaultsRecord();
    const Remote::IRemoteConfig* remote = ServiceLocator::GetService<Remote::IRemoteConfig>();
    return remote != nullptr ? remote->ConfigData() : BUILT_IN;
}

} // namespace Parlune::Core

#include "economy/analytics/SocialActivationInit.h"

#include "platform/engine/Log.h"
#include "platform/services/analytics/SocialPlatform.h"

namespace Parlune {

void SocialActivationInit::Awake() {
    ::Services::SocialPlatform& platform = ::Services::SocialPlatform::Instance();
    if (platform.IsInitialized()) {
        platform.ActivateApp();
        return;
    }
    // The platform outlives the scene; the answer touches only the platform and the log.
    platform.Init([&platform] {
        if (platform.IsInitialized()) {
            platform.ActivateApp();
        } else {
            Engine::Log::Error("Failed to Initialize the social platform");
        }
    });
}

} // namespace Parlune

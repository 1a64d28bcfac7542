#pragma once

#include "platform/engine/Component.h"

#include <string>

namespace Parlune {

// Starts the second analytics service when it starts, with this platform's application id and secret. The
// four values and the log level are settings ("analytics.statsAndroidAppId", "analytics.statsAndroidAppSecret",
// "analytics.statsIosAppId", "analytics.statsIosAppSecret", "analytics.statsLogLevel"), never logged; the
// other mobile platform's pair and the log level are kept for that build only.
class StatsAnalyticsInit : public Engine::Component {
public:
    void Awake() override;
    void Start() override;

    std::string ANDORID_APP_ID;
    std::string ANDROID_APP_SECRET;
    std::string IOS_APP_ID;
    std::string IOS_APP_SECRET;

private:
    std::string _logLevel;
};

} // namespace Parlune

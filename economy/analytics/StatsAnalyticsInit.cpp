/*
 * Reads the service's settings on waking and initialises it with the Android pair on start. Awake
 * must come first, because Start uses the fields as they are and does not read the settings
 * itself.
 */
#include "economy/analytics/StatsAnalyticsInit.h"

#include "platform/engine/Settings.h"
#include "platform/services/analytics/StatsAnalytics.h"

namespace Parlune {

void StatsAnalyticsInit::Awake() {
    const Engine::Settings& settings = Engine::Settings::Current();
    ANDORID_APP_ID = settings.GetString("analytics.statsAndroidAppId", "");
    ANDROID_APP_SECRET = settings.GetString("analytics.statsAndroidAppSecret", "");
    IOS_APP_ID = settings.GetString("analytics.statsIosAppId", "");
    IOS_APP_SECRET = settings.GetString("analytics.statsIosAppSecret", "");
    _logLevel = settings.GetString("analytics.statsLogLevel", "");
}

void StatsAnalyticsInit::Start() {
    ::Services::StatsAnalytics::Instance().Initialize(ANDORID_APP_ID, ANDROID_APP_SECRET);
}

} // namespace Parlune

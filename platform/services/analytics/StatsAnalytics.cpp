/*
 * Records the start of a statistics service as one line and remembers whether both credentials
 * were given; the shared object is created by the first Instance() and destroyed by a hook
 * registered with Engine::ProcessState.
 */
#include "platform/services/analytics/StatsAnalytics.h"

#include "platform/engine/Application.h"
#include "platform/engine/ProcessState.h"

#include <memory>

namespace Services {

namespace {

std::unique_ptr<StatsAnalytics>& GameInstance() {
    static std::unique_ptr<StatsAnalytics> instance;
    static const bool registered = Engine::ProcessState::Register("Services::StatsAnalytics", [] { instance.reset(); });
    (void)registered;
    return instance;
}

const char* Configured(const std::string& value) {
    return value.empty() ? "missing" : "configured";
}

} // namespace

StatsAnalytics& StatsAnalytics::Instance() {
    std::unique_ptr<StatsAnalytics>& instance = GameInstance();
    if (!instance) {
        instance = std::make_unique<StatsAnalytics>(Engine::Application::PersistentDataPath());
    }
    return *instance;
}

StatsAnalytics::StatsAnalytics(const std::filesystem::path& dataFolder)
    : _recorder(dataFolder / RECORD_FILENAME, "services") {}

void StatsAnalytics::Initialize(const std::string& appId, const std::string& appSecret) {
    // Both values are needed: an id with an empty secret leaves the flag false, and a repeat call
    // with either one empty turns it back to false.
    _initialized = !appId.empty() && !appSecret.empty();
    _recorder.Record({{"service", "statsAnalytics"},
                      {"call", "init"},
                      {"appId", Configured(appId)},
                      {"appSecret", Configured(appSecret)}});
}

} // namespace Services

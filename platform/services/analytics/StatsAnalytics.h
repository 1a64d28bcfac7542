#pragma once

#include "platform/services/ActivityRecorder.h"

#include <filesystem>
#include <string>

namespace Services {

// The second analytics service's stand-in: its start is one line of RECORD_FILENAME. The application id and
// secret are recorded only as configured or missing, never themselves. Main thread only.
class StatsAnalytics {
public:
    static constexpr const char* RECORD_FILENAME = "services.jsonl";

    static StatsAnalytics& Instance();

    explicit StatsAnalytics(const std::filesystem::path& dataFolder);

    void Initialize(const std::string& appId, const std::string& appSecret);
    bool IsInitialized() const { return _initialized; }

private:
    ActivityRecorder _recorder;
    bool _initialized = false;
};

} // namespace Services

#pragma once

#include "platform/services/ActivityRecorder.h"
#include "platform/services/JsonStateFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {
class Settings;
}

namespace Services {

// The product-analytics stand-in: keeps what the real service would send in the data folder instead.
//
// Promises:
//  - Initialize takes the API key; only whether one was given is recorded, the key itself never.
//  - LogEvent records the event with its properties in the order given, each with its type ("text",
//    "int", "bool"); with its own logging on it also writes one info line naming the event.
//  - While opted out nothing is recorded (the switch itself is); the flag is kept in STATE_FILENAME, written
//    atomically, so a player who declined stays out after a restart, as the real service keeps it.
//  - Every call is one line of RECORD_FILENAME. Main thread only.
class ProductAnalytics {
public:
    static constexpr const char* RECORD_FILENAME = "analytics.jsonl";
    static constexpr const char* STATE_FILENAME = "analytics-state.json";

    using Value = std::variant<std::string, int64_t, bool>;
    // An ordered map: the properties go out in the order they were added.
    using Properties = std::vector<std::pair<std::string, Value>>;

    // The service the game uses (its files in the persistent data folder), made on first use; forgotten with
    // the process.
    static ProductAnalytics& DefaultInstance();

    explicit ProductAnalytics(const std::filesystem::path& dataFolder);
    ProductAnalytics(const ProductAnalytics&) = delete;
    ProductAnalytics& operator=(const ProductAnalytics&) = delete;

    void EnableLogging(bool enabled) { _logging = enabled; }
    void Initialize(const std::string& apiKey);
    bool IsInitialized() const { return _initialized; }
    void LogEvent(const std::string& name, const Properties& properties);
    void LogEvent(const std::string& name);
    void SetOptOut(bool optOut);
    bool OptOut() const { return _optOut; }

private:
    void Record(const std::string& name, const Properties* properties);

    ActivityRecorder _recorder;
    JsonStateFile _state;
    bool _logging = false;
    bool _initialized = false;
    bool _optOut = false;
};

} // namespace Services

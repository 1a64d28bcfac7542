#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

namespace Services {

// Crash reporting (the stand-in keeps its reports on disk instead of sending them).
//
// A non-fatal report is logged as a warning and appended as one JSON line to REPORTS_FILENAME in the
// persistent data folder: {"time": "<UTC, ISO 8601>", "kind": "non-fatal", "message": "..."}. The folder is
// created when needed; a report that cannot be written is logged and otherwise lost (reporting never fails
// its caller). Callers pass what they would log: never a secret. Main thread only.
class CrashReporting {
public:
    static constexpr const char* REPORTS_FILENAME = "crash-reports.jsonl";

    // Records a handled error the game went on after.
    static void RecordNonFatal(std::string_view message);
    static void RecordNonFatal(const std::exception& exception);

    // Where the reports go: REPORTS_FILENAME in Engine::Application::PersistentDataPath().
    static std::filesystem::path ReportsFile();
};

} // namespace Services

#pragma once

#include "platform/services/ActivityRecorder.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace Engine {
class Settings;
}

namespace Services {

// What the app-services platform's dependency check answers.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavilableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);
// The status of that name; false when no status has it.
bool DependencyStatusFromName(const std::string& name, DependencyStatus& status);

// The app-services platform's stand-in (crash reporting and analytics collection).
//
// Promises:
//  - CheckAndFixDependenciesAsync answers with the configured status: on the main thread through
//    Engine::MainThreadQueue, never inside the call, or (when the options ask, as the real platform may) from a
//    worker thread, which the callback must leave at once.
//  - The check, the collection switch and the taking of the default app instance (which starts crash
//    reporting) are lines of RECORD_FILENAME, written on the main thread. Services::CrashReporting keeps its
//    non-fatal reports as before.
class AppServices {
public:
    static constexpr const char* RECORD_FILENAME = "services.jsonl";

    struct Options {
        std::filesystem::path DataFolder;
        DependencyStatus Status = DependencyStatus::Available;
        bool AnswerFromWorker = false;
    };
    using CheckCallback = std::function<void(DependencyStatus)>;

    // Setting "analytics.dependencyStatus" (a status name); the record goes to the persistent data folder.
    static Options OptionsFromSettings(const Engine::Settings& settings);
    static AppServices& Instance();

    explicit AppServices(Options options);
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    void CheckAndFixDependenciesAsync(CheckCallback callback);
    void SetAnalyticsCollectionEnabled(bool enabled);
    bool AnalyticsCollectionEnabled() const { return _collection; }
    // The default app instance: taking it starts crash reporting.
    void TakeDefaultInstance();
    bool CrashReportingStarted() const { return _crashReporting; }

    // Script.
    void SetStatus(DependencyStatus status) { _options.Status = status; }
    void SetAnswerFromWorker(bool fromWorker) { _options.AnswerFromWorker = fromWorker; }

private:
    Options _options;
    ActivityRecorder _recorder;
    bool _collection = false;
    bool _crashReporting = false;
    std::thread _worker;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace Services

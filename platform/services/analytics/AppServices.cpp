/*
 * Answers a dependency check with a configured status and notes the calls it gets in a record
 * file. Instance() builds the object on first use from the current settings, and a hook registered
 * with Engine::ProcessState destroys it, so the next Instance() starts afresh. A check is recorded
 * first and then answered on one of two paths, a worker thread or the main-thread queue. The
 * object's end is handled differently on each: the worker is joined, while a queued answer is
 * dropped.
 */
#include "platform/services/analytics/AppServices.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Settings.h"

#include <array>
#include <utility>

namespace Services {

namespace {

// The names the real platform gives its statuses, misspelling included.
constexpr std::array<std::pair<DependencyStatus, const char*>, 8> NAMES = {{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavilableMissing, "UnavilableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
}};

std::unique_ptr<AppServices>& GameInstance() {
    static std::unique_ptr<AppServices> instance;
    static const bool registered = Engine::ProcessState::Register("Services::AppServices", [] { instance.reset(); });
    (void)registered;
    return instance;
}

} // namespace

const char* DependencyStatusName(DependencyStatus status) {
    for (const auto& [value, name] : NAMES) {
        if (value == status) {
            return name;
        }
    }
    return "UnavailableOther";
}

// The match is exact, capitals included: "Available" is found, "available" is not. On false the
// status argument keeps the value it had.
bool DependencyStatusFromName(const std::string& name, DependencyStatus& status) {
    for (const auto& [value, text] : NAMES) {
        if (name == text) {
            status = value;
            return true;
        }
    }
    return false;
}

AppServices::Options AppServices::OptionsFromSettings(const Engine::Settings& settings) {
    Options options;
    options.DataFolder = Engine::Application::PersistentDataPath();
    const std::string name = settings.GetString("analytics.dependencyStatus", "Available");
    if (!DependencyStatusFromName(name, options.Status)) {
        options.Status = DependencyStatus::Available;
    }
    return options;
}

AppServices& AppServices::Instance() {
    std::unique_ptr<AppServices>& instance = GameInstance();
    if (!instance) {
        instance = std::make_unique<AppServices>(OptionsFromSettings(Engine::Settings::Current()));
    }
    return *instance;
}

// The recorder's path is read from _options, not from the parameter, which is already moved from;
// this relies on _options being declared before _recorder.
AppServices::AppServices(Options options)
    : _options(std::move(options)), _recorder(_options.DataFolder / RECORD_FILENAME, "services") {}

// A std::thread destroyed while joinable ends the program, so the destructor waits until the last
// worker's callback has returned.
AppServices::~AppServices() {
    if (_worker.joinable()) {
        _worker.join();
    }
}

void AppServices::CheckAndFixDependenciesAsync(CheckCallback callback) {
    const DependencyStatus status = _options.Status;
    _recorder.Record(
        {{"service", "appServices"}, {"call", "checkDependencies"}, {"status", DependencyStatusName(status)}});
    if (_options.AnswerFromWorker) {
        // Assigning over a joinable std::thread would also end the program, so a second check
        // first waits here for the previous callback.
        if (_worker.joinable()) {
            _worker.join();
        }
        _worker = std::thread([status, done = std::move(callback)] { done(status); });
        return;
    }
    // The status is captured at the call, so a SetStatus before the queue's turn does not alter
    // this answer.
    Engine::MainThreadQueue::Main().Post([alive = std::weak_ptr<int>(_alive), status, done = std::move(callback)] {
        if (!alive.expired()) {
            done(status);
        }
    });
}

void AppServices::SetAnalyticsCollectionEnabled(bool enabled) {
    _collection = enabled;
    _recorder.Record({{"service", "appServices"}, {"call", "analyticsCollection"}, {"enabled", enabled}});
}

void AppServices::TakeDefaultInstance() {
    _crashReporting = true;
    _recorder.Record({{"service", "appServices"}, {"call", "defaultInstance"}, {"crashReporting", "started"}});
}

} // namespace Services

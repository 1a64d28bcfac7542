/*
 * Sends a handled error to both the log and a JSON-lines file; the exception overload only passes
 * its what() text on to the message overload.
 */
#include "platform/services/CrashReporting.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/services/ActivityRecorder.h"

namespace Services {

std::filesystem::path CrashReporting::ReportsFile() {
    return Engine::Application::PersistentDataPath() / REPORTS_FILENAME;
}

void CrashReporting::RecordNonFatal(std::string_view message) {
    Engine::Log::Warning("Crash report (non-fatal): " + std::string(message));
    // Each report gets a new recorder, whose warn-once flag starts unset, so every failed write is
    // logged, not just the first.
    ActivityRecorder(ReportsFile(), "crash report").Record({{"kind", "non-fatal"}, {"message", std::string(message)}});
}

void CrashReporting::RecordNonFatal(const std::exception& exception) {
    RecordNonFatal(std::string_view(exception.what()));
}

} // namespace Services

#include "platform/services/CrashReporting.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Services {
namespace {

std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

} // namespace

std::filesystem::path CrashReporting::ReportsFile() {
    return Engine::Application::PersistentDataPath() / REPORTS_FILENAME;
}

void CrashReporting::RecordNonFatal(std::string_view message) {
    Engine::Log::Warning("Crash report (non-fatal): " + std::string(message));
    const std::filesystem::path file = ReportsFile();
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    nlohmann::ordered_json line{{"time", UtcNow()}, {"kind", "non-fatal"}, {"message", std::string(message)}};
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
    if (!out) {
        Engine::Log::Warning("The crash report could not be written to " + file.string());
    }
}

void CrashReporting::RecordNonFatal(const std::exception& exception) {
    RecordNonFatal(std::string_view(exception.what()));
}

} // namespace Services

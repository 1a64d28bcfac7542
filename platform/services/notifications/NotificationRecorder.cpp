/*
 * Writes each record as one JSON line, opening the file in append mode for every call.
 */
#include "platform/services/notifications/NotificationRecorder.h"

#include "platform/engine/DateTime.h"
#include "platform/engine/Log.h"

#include <fstream>

namespace Services {

void NotificationRecorder::Record(const nlohmann::ordered_json& fields) {
    // Set first so that it leads the line.
    nlohmann::ordered_json line = {{"time", Engine::DateTime::SystemUtcNow().ToIso8601()}};
    for (const auto& [key, value] : fields.items()) {
        line[key] = value;
    }
    std::error_code ignored;
    std::filesystem::create_directories(_file.parent_path(), ignored);
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    out << line.dump() << '\n';
    out.flush();
    // Also true when the open failed, so a folder that could not be created shows up here.
    if (!out && !_warned) {
        _warned = true;
        Engine::Log::Warning("The notification record " + _file.string() + " cannot be written; notifications go on");
    }
}

} // namespace Services

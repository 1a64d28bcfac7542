#include "platform/services/ActivityRecorder.h"

#include "platform/engine/DateTime.h"
#include "platform/engine/Log.h"

#include <fstream>

namespace Services {

void ActivityRecorder::Record(const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json line = {{"time", Engine::DateTime::SystemUtcNow().ToIso8601()}};
    for (const auto& [key, value] : fields.items()) {
        line[key] = value;
    }
    std::error_code ignored;
    std::filesystem::create_directories(_file.parent_path(), ignored);
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    // Texts from outside (a crash message, a product id) may hold bytes that are not UTF-8.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
    if (!out && !_warned) {
        _warned = true;
        Engine::Log::Warning("The " + _what + " record " + _file.string() + " cannot be written; the game goes on");
    }
}

} // namespace Services

#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace Services {

// Appends what the notification stand-in did to a JSON-lines file (one object per line, its "time" in
// universal time first), for a person who wants to look. A line that cannot be written is reported once as
// a warning; the notifications go on.
class NotificationRecorder {
public:
    explicit NotificationRecorder(std::filesystem::path file) : _file(std::move(file)) {}

    void Record(const nlohmann::ordered_json& fields);
    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
    bool _warned = false;
};

} // namespace Services

#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace Services {

// Appends what a stand-in service did to a JSON-lines file in the data folder (one object per line, its
// "time" in universal time first), for a person who wants to look. Callers never pass a secret: no
// receipt, key or token. A line that cannot be written is reported once as a warning, naming `what` the
// file records; the service goes on.
class ActivityRecorder {
public:
    ActivityRecorder(std::filesystem::path file, std::string what) : _file(std::move(file)), _what(std::move(what)) {}

    void Record(const nlohmann::ordered_json& fields);
    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
    std::string _what;
    bool _warned = false;
};

} // namespace Services

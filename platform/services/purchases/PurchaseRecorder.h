#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace Services {

// Appends what the purchase stand-in did to a JSON-lines file (one object per line, with its "time" in
// universal time first), for a person who wants to look. Callers never pass a receipt or a key. A line
// that cannot be written is reported once as a warning; the purchase goes on.
class PurchaseRecorder {
public:
    explicit PurchaseRecorder(std::filesystem::path file) : _file(std::move(file)) {}

    void Record(const nlohmann::ordered_json& fields);
    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
    bool _warned = false;
};

} // namespace Services

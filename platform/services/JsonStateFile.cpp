#include "platform/services/JsonStateFile.h"

#include "platform/engine/Log.h"
#include "platform/files/AtomicWriter.h"
#include "platform/files/SetAside.h"

#include <fstream>
#include <sstream>

namespace Services {

JsonStateFile::JsonStateFile(std::filesystem::path file, std::string what, std::string freshStart)
    : _file(std::move(file)), _what(std::move(what)), _freshStart(std::move(freshStart)) {}

std::optional<nlohmann::json> JsonStateFile::Load() {
    std::ifstream in(_file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
    if (document.is_object()) {
        return document;
    }
    // Kept, never overwritten: a person can look at it and repair what it holds (a paid purchase, say).
    std::string error;
    const std::string aside = Files::SetAside::Move(_file, _file.filename().string() + ASIDE_SUFFIX, error);
    const std::string opening = "The " + _what + " " + _file.string() + " cannot be read";
    if (aside.empty()) {
        _heldBack = true;
        Engine::Log::Error(opening + " and cannot be moved aside (" + error +
                           "); it is left as it is and will not be written: this run keeps its changes in memory "
                           "only");
        return std::nullopt;
    }
    Engine::Log::Error(opening + "; it was moved to " + (_file.parent_path() / aside).string() + EarlierCopies(aside) +
                       " and " + _freshStart);
    return std::nullopt;
}

std::string JsonStateFile::EarlierCopies(const std::string& newCopy) const {
    // Every copy is kept, so the person repairing the folder should hear of all of them, not just the newest.
    const std::string base = _file.filename().string() + ASIDE_SUFFIX;
    std::string list;
    for (int number = 1; number <= Files::SetAside::MAX_COPIES; ++number) {
        const std::string name = number == 1 ? base : base + "-" + std::to_string(number);
        std::error_code error;
        if (name == newCopy ||
            !std::filesystem::exists(std::filesystem::symlink_status(_file.parent_path() / name, error))) {
            break;
        }
        list += (list.empty() ? "" : ", ") + (_file.parent_path() / name).string();
    }
    return list.empty() ? "" : " (earlier damaged copies are kept beside it: " + list + ")";
}

bool JsonStateFile::Save(const nlohmann::ordered_json& document) const {
    if (_heldBack) {
        return false;
    }
    std::string error;
    if (!Files::AtomicWriter::Write(_file, document.dump(2), error)) {
        Engine::Log::Error("The " + _what + " " + _file.string() + " cannot be written: " + error);
        return false;
    }
    return true;
}

} // namespace Services

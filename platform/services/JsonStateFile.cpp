/*
 * Loads and saves a service's JSON document, moving a damaged one out of the way so that it is not
 * lost. Load goes from reading to parsing to checking for an object, and sends a failure of
 * content to SetAside. Load and SetAside share _heldBack with Save: once set, it stays set and
 * Save gives up before touching the file. Load therefore has to run before the first Save.
 */
#include "platform/services/JsonStateFile.h"

#include "platform/engine/BoundedJson.h"
#include "platform/engine/Log.h"
#include "platform/files/AtomicWriter.h"
#include "platform/files/RegularFile.h"
#include "platform/files/SetAside.h"

namespace Services {

JsonStateFile::JsonStateFile(std::filesystem::path file, std::string what, std::string freshStart)
    : _file(std::move(file)), _what(std::move(what)), _freshStart(std::move(freshStart)) {}

std::optional<nlohmann::json> JsonStateFile::Load() {
    const Files::RegularFile::Result read = Files::RegularFile::Read(_file, MAX_BYTES);
    // No file yet is not an error: nothing is logged and the next Save may create it.
    if (read.Why == Files::RegularFile::Failure::Missing) {
        return std::nullopt;
    }
    if (read.Why == Files::RegularFile::Failure::Unreadable) {
        // Perhaps only this run cannot read it: writing over it would lose what it holds.
        _heldBack = true;
        Engine::Log::Error("The " + _what + " cannot be read (" + read.Error +
                           "); it is left as it is and will not be written: this run keeps its changes in memory "
                           "only");
        return std::nullopt;
    }
    if (!read.Text) {
        SetAside(read.Error);
        return std::nullopt;
    }
    std::string error;
    nlohmann::json document = Engine::BoundedJson::Parse(*read.Text, &error);
    if (document.is_object()) {
        return document;
    }
    // A discarded document failed to parse and error says why; one like [1] parsed but has the
    // wrong shape.
    SetAside(document.is_discarded() ? error : "not a JSON object");
    return std::nullopt;
}

void JsonStateFile::SetAside(const std::string& reason) {
    // Kept, never overwritten: a person can look at it and repair what it holds (a paid purchase, say).
    std::string error;
    const std::string aside = Files::SetAside::Move(_file, _file.filename().string() + ASIDE_SUFFIX, error);
    const std::string opening = "The " + _what + " " + _file.string() + " cannot be read";
    // An empty name means the move failed, so the file is still in place and must be protected
    // from Save.
    if (aside.empty()) {
        _heldBack = true;
        Engine::Log::Error(opening + " and cannot be moved aside (" + reason + "; " + error +
                           "); it is left as it is and will not be written: this run keeps its changes in memory "
                           "only");
        return;
    }
    Engine::Log::Error(opening + " (" + reason + "); it was moved to " + (_file.parent_path() / aside).string() +
                       EarlierCopies(aside) + " and " + _freshStart);
}

std::string JsonStateFile::EarlierCopies(const std::string& newCopy) const {
    // Every copy is kept, so the person repairing the folder should hear of all of them, not just the newest.
    const std::string base = _file.filename().string() + ASIDE_SUFFIX;
    std::string list;
    // Copy 1 has no number: with "x.damaged-3" as the newest, this lists "x.damaged" and
    // "x.damaged-2", then stops. A gap in the numbers ends the list as well.
    for (int number = 1; number <= Files::SetAside::MAX_COPIES; ++number) {
        const std::string name = number == 1 ? base : base + "-" + std::to_string(number);
        std::error_code error;
        // symlink_status looks at the link itself, so a copy that is a dangling link still counts.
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

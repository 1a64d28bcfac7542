#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Services {

// The one JSON document a stand-in service keeps its state in (the pending purchases, the notification
// schedule), read once at the start and written whole after every change.
//
// Promises:
//  - Save writes through Files::AtomicWriter: a crash leaves the old document or the new one.
//  - A document that cannot be read is never written over. Load sets it aside under "<file>.damaged" (or
//    "<file>.damaged-2", "-3"... beside earlier copies, which are all kept) and logs the name it now has and
//    the names of the earlier copies.
//    When it cannot be moved, Load logs that as an error, the file stays exactly as it is, and every later
//    Save of this object refuses to write: the service then works from memory for the rest of the run.
//  - Unreadable means: not a regular file (a FIFO is never opened for a blocking read), larger than
//    MAX_BYTES, not JSON, nested deeper than Engine::BoundedJson allows, or not an object. A file the system
//    refuses to open is held back as above without being moved: it may be readable again next run.
//  - A service that finds a damaged entry in a document it could parse calls SetAside itself, keeps the
//    entries it could read and writes them with its next Save.
// Main thread only; nothing here throws.
class JsonStateFile {
public:
    static constexpr const char* ASIDE_SUFFIX = ".damaged";
    // A schedule or a list of purchases takes a few kilobytes; a file a thousand times that is not ours.
    static constexpr std::uintmax_t MAX_BYTES = 4 * 1024 * 1024;

    // `what` names the document in log lines ("pending purchases file"); `freshStart` says what the service
    // does once a damaged document is out of the way ("the schedule starts empty").
    JsonStateFile(std::filesystem::path file, std::string what, std::string freshStart);

    // The document's top-level object; nullopt when there is none yet or it could not be read (see above).
    std::optional<nlohmann::json> Load();
    // Moves the document aside as Load does with a damaged one (or holds it back when it cannot be moved),
    // logging `reason`.
    void SetAside(const std::string& reason);
    // False when the document was not written (logged, except when held back after a failed set-aside).
    bool Save(const nlohmann::ordered_json& document) const;

    // True once a damaged document could not be moved aside: nothing will be written this run.
    bool IsHeldBack() const { return _heldBack; }
    const std::filesystem::path& Path() const { return _file; }

private:
    // The log's mention of the copies set aside by earlier runs, in the order they were made.
    std::string EarlierCopies(const std::string& newCopy) const;

    std::filesystem::path _file;
    std::string _what;
    std::string _freshStart;
    bool _heldBack = false;
};

} // namespace Services

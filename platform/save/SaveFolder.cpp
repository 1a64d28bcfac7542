/*
 * Turns single file names into paths under one folder and reads, replaces, renames, lists and
 * deletes files there. Each call that takes a name tests it with IsSingleName before joining it to
 * the folder, and a refused name ends the call there. The folder path is the only state, so the
 * calls need no particular order; SaveStore reads first and calls MoveAside when a read fails.
 */
#include "platform/save/SaveFolder.h"

#include "platform/engine/DateTime.h"
#include "platform/files/AtomicWriter.h"
#include "platform/files/FileDescriptor.h"
#include "platform/files/RegularFile.h"
#include "platform/files/SetAside.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace Save {

namespace {

// "20260105T101500Z": sorts by time and is a plain file name on every system.
std::string CompactUtcStamp() {
    // The text takes 16 characters and a NUL, so 32 bytes leave room to spare, and snprintf would
    // cut a longer text short instead of overrunning the array.
    Engine::DateTime now = Engine::DateTime::SystemUtcNow();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    return text;
}

} // namespace

SaveFolder::SaveFolder(std::filesystem::path folder) : _folder(std::move(folder)) {}

// A NUL must be refused because system calls stop at it: "a", NUL, "b" would reach the file "a".
// Names that merely contain dots, such as "..x", pass.
bool SaveFolder::IsSingleName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// `bytes` is emptied first, so it holds data only when the result is Read. Missing leaves `error`
// as it was.
SaveFolder::ReadResult SaveFolder::Read(std::string_view name, std::string& bytes, std::string& error) const {
    bytes.clear();
    if (!IsSingleName(name)) {
        error = "'" + std::string(name) + "' is not a single file name";
        return ReadResult::Failed;
    }
    const std::filesystem::path path = PathOf(name);
    // Links are refused before the read, which itself would follow one. A link slipped in between the two
    // needs write access to the data folder, which could change the file itself anyway.
    std::error_code statError;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, statError))) {
        error = "'" + std::string(name) + "' is a link, which is never followed";
        return ReadResult::Failed;
    }
    Files::RegularFile::Result file = Files::RegularFile::Read(path, MAX_FILE_BYTES);
    // Tested before Text so that an absent file does not come back as Failed, on which SaveStore
    // tries to move the file aside.
    if (file.Why == Files::RegularFile::Failure::Missing) {
        return ReadResult::Missing;
    }
    if (!file.Text) {
        error = std::move(file.Error);
        return ReadResult::Failed;
    }
    bytes = std::move(*file.Text);
    return ReadResult::Read;
}

// The status is that of the entry itself, so a link counts as existing even when its target is
// gone. The error code is tested too because a failed query, for want of permission for example,
// gives a type other than not_found.
bool SaveFolder::Exists(std::string_view name) const {
    std::error_code ignored;
    return IsSingleName(name) &&
           std::filesystem::symlink_status(PathOf(name), ignored).type() != std::filesystem::file_type::not_found &&
           !ignored;
}

bool SaveFolder::WriteAtomically(std::string_view name, std::string_view bytes, std::string& error) {
    if (!IsSingleName(name)) {
        error = "'" + std::string(name) + "' is not a single file name";
        return false;
    }
    return Files::AtomicWriter::Write(PathOf(name), bytes, error);
}

// "a" with the reason "damaged" becomes "a#corrupt-damaged-20260105T101500Z". Only `name` is
// checked here; `reason` goes into the new name as given.
std::string SaveFolder::MoveAside(std::string_view name, std::string_view reason, std::string& error) {
    if (!IsSingleName(name)) {
        error = "'" + std::string(name) + "' is not a single file name";
        return {};
    }
    return Files::SetAside::Move(
        PathOf(name), std::string(name) + std::string(ASIDE_INFIX) + std::string(reason) + "-" + CompactUtcStamp(),
        error);
}

// Errors are not reported: a folder that cannot be opened gives an empty list, and an error on the
// way ends the list with the names found so far. Temporary files and copies set aside are listed
// as well.
std::vector<std::string> SaveFolder::ListFiles() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(_folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        std::error_code statError;
        auto type = it->symlink_status(statError).type();
        if (!statError && type != std::filesystem::file_type::directory) {
            names.push_back(it->path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool SaveFolder::Remove(std::string_view name, std::string& error) {
    if (!IsSingleName(name)) {
        error = "'" + std::string(name) + "' is not a single file name";
        return false;
    }
    // A file that is already gone counts as removed, so deleting twice succeeds.
    if (::unlink(PathOf(name).c_str()) != 0 && errno != ENOENT) {
        error = Files::FileDescriptor::SystemError("cannot delete", name);
        return false;
    }
    return true;
}

} // namespace Save

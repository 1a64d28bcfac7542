#pragma once

#include "platform/files/AtomicWriter.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Save {

// The files of one data folder, by single file name; no call reaches outside the folder. Names are one
// path component (no separator, not "." or "..", no NUL); any other name fails without touching the disk.
// Symbolic links are never followed: a link is read as an unreadable file and moved or removed as a link.
// Errors come back as text for the caller's log line; nothing here logs.
class SaveFolder {
public:
    explicit SaveFolder(std::filesystem::path folder);

    const std::filesystem::path& Path() const { return _folder; }

    static bool IsSingleName(std::string_view name);

    // The largest file Read takes. The game's largest file (the list of a couple of hundred characters)
    // is some hundred kilobytes; the limit is a hundred times that, and keeps a hostile file from costing
    // more than a few hundred megabytes between its bytes, the plaintext and the decoded values.
    static constexpr std::uintmax_t MAX_FILE_BYTES = std::uintmax_t(16) << 20;

    enum class ReadResult { Read, Missing, Failed };
    // Reads the whole file. Fails, before reading a byte, for a link, for anything but a regular file (a
    // FIFO, device or folder in its place would otherwise block or never end) and for a file larger than
    // MAX_FILE_BYTES; the error names the file.
    ReadResult Read(std::string_view name, std::string& bytes, std::string& error) const;
    bool Exists(std::string_view name) const;

    // Writes the file as Files::AtomicWriter does: "<name>#tmp" in the folder (created when missing), flushed,
    // closed, renamed over the file, the folder entry flushed. When any step fails the old file is left as it
    // was, the temporary file is removed and false is returned with the reason.
    bool WriteAtomically(std::string_view name, std::string_view bytes, std::string& error);

    // Renames the file to "<name>#corrupt-<reason>-<UTC time>" (with "-2", "-3"... when taken, never over an
    // earlier copy; see Files::SetAside), so that the next write cannot destroy it. Gives the new name, or an
    // empty text with the reason (the file is then where it was).
    std::string MoveAside(std::string_view name, std::string_view reason, std::string& error);

    // The names of every file directly in the folder (links included, folders not), sorted.
    std::vector<std::string> ListFiles() const;
    bool Remove(std::string_view name, std::string& error);

    static constexpr std::string_view TEMPORARY_SUFFIX = Files::AtomicWriter::TEMPORARY_SUFFIX;
    static constexpr std::string_view ASIDE_INFIX = "#corrupt-";

private:
    std::filesystem::path PathOf(std::string_view name) const { return _folder / std::string(name); }

    std::filesystem::path _folder;
};

} // namespace Save

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Files {

// Reads a whole file that must be an ordinary file of bounded size.
//
// Whatever sits at a path the game reads (a save file, a content file, the settings file) may be put there
// by someone else: a FIFO would block the reader for ever (and with it the main thread, so that even a
// termination request is never handled), a device never ends, a file of gigabytes takes the memory with it.
// The file is therefore opened without blocking, checked to be a regular file through the open descriptor
// (so it cannot be swapped between the check and the read) and refused when larger than the caller's
// limit, all before one byte is read. A symbolic link is followed, as any reader would; callers that must
// stay inside a folder check the resolved path themselves.
class RegularFile {
public:
    enum class Failure {
        None,
        Missing,    // nothing at the path
        NotRegular, // a folder, FIFO, device or socket
        TooLarge,   // larger than the limit
        Unreadable, // the system refused to open or read it
    };

    struct Result {
        std::optional<std::string> Text; // the whole content, when it was read
        Failure Why = Failure::None;
        std::string Error; // for the log: "<path> is not a regular file", "... is larger than N bytes", ...
    };

    static Result Read(const std::filesystem::path& path, std::uintmax_t maxBytes);
};

} // namespace Files

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Files {

// An open file or folder of the operating system, closed when it goes out of scope. A write path calls
// Close itself: close is where a delayed write reports its error, and a destructor cannot report it.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return _fd; }
    bool IsOpen() const { return _fd >= 0; }
    // False with errno set when the close reported an error; the descriptor is closed either way.
    bool Close();
    // Gives the descriptor to the caller, who closes it from then on; this object holds none afterwards.
    int Release() {
        const int fd = _fd;
        _fd = -1;
        return fd;
    }

    // Flushes the folder's entries to the disk, so that a rename just made in it survives a power cut. Best
    // effort: the files themselves are already whole either way.
    static void FlushFolder(const std::filesystem::path& folder);
    // "<what> '<name>': <the system's text for errno>", for the caller's log line.
    static std::string SystemError(std::string_view what, std::string_view name);

private:
    int _fd;
};

} // namespace Files

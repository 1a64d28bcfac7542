/*
 * Wraps the system calls for closing a descriptor, flushing a folder and putting errno into words.
 */
#include "platform/files/FileDescriptor.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Files {

FileDescriptor::~FileDescriptor() {
    if (_fd >= 0) {
        ::close(_fd);
    }
}

bool FileDescriptor::Close() {
    const int fd = _fd;
    // Cleared first, so the destructor cannot close the same number again after the system has
    // given it to another file.
    _fd = -1;
    return ::close(fd) == 0;
}

void FileDescriptor::FlushFolder(const std::filesystem::path& folder) {
    FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.IsOpen()) {
        ::fsync(fd.Get());
    }
}

std::string FileDescriptor::SystemError(std::string_view what, std::string_view name) {
    return std::string(what) + " '" + std::string(name) + "': " + std::strerror(errno);
}

} // namespace Files

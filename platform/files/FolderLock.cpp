#include "platform/files/FolderLock.h"

#include "platform/files/FileDescriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Files {

FolderLock::~FolderLock() {
    Release();
}

FolderLock::Outcome FolderLock::Acquire(const std::filesystem::path& folder, std::string& holder, std::string& error) {
    Release();
    holder.clear();
    const std::filesystem::path file = folder / LOCK_FILE;
    // No O_TRUNC: the holder's id must survive the open of the one it refuses. O_NONBLOCK keeps a FIFO
    // planted in its place from hanging the open; the type check below refuses it.
    FileDescriptor fd(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600));
    if (!fd.IsOpen()) {
        error = FileDescriptor::SystemError("Cannot open the lock file", file.string());
        return Outcome::Failed;
    }
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        error = "The lock file '" + file.string() + "' is not a plain file";
        return Outcome::Failed;
    }
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            holder = ReadHolder(fd.Get());
            return Outcome::HeldElsewhere;
        }
        error = FileDescriptor::SystemError("Cannot lock", file.string());
        return Outcome::Failed;
    }
    if (!WriteHolder(fd.Get())) {
        error = FileDescriptor::SystemError("Cannot write the process id into", file.string());
        return Outcome::Failed; // the descriptor's close lets the lock go
    }
    _fd = fd.Release();
    return Outcome::Taken;
}

void FolderLock::Release() {
    if (_fd >= 0) {
        // Closing the only descriptor of the open file lets the lock go.
        ::close(_fd);
        _fd = -1;
    }
}

std::string FolderLock::ReadHolder(int fd) {
    char buffer[32];
    const ssize_t count = ::pread(fd, buffer, sizeof buffer, 0);
    std::string id;
    for (ssize_t i = 0; i < count && buffer[i] >= '0' && buffer[i] <= '9'; ++i) {
        id += buffer[i];
    }
    return id;
}

bool FolderLock::WriteHolder(int fd) {
    const std::string id = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0) {
        return false;
    }
    return ::pwrite(fd, id.data(), id.size(), 0) == static_cast<ssize_t>(id.size());
}

} // namespace Files

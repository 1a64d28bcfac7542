/*
 * Loads a file into memory through one descriptor: open, check type and size, then read to the
 * end. Each failed step returns through Refused, so a Result holds either Text or a reason with
 * its message. The descriptor closes itself on every return path.
 */
#include "platform/files/RegularFile.h"

#include "platform/files/FileDescriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Files {

namespace {

RegularFile::Result Refused(RegularFile::Failure why, std::string error) {
    RegularFile::Result result;
    result.Why = why;
    result.Error = std::move(error);
    return result;
}

} // namespace

RegularFile::Result RegularFile::Read(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    const std::string name = path.string();
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer before the check below runs.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.IsOpen()) {
        // ENOENT also covers a missing parent folder and a link whose target is gone.
        return errno == ENOENT ? Refused(Failure::Missing, name + " does not exist")
                               : Refused(Failure::Unreadable, FileDescriptor::SystemError("Cannot open", name));
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        return Refused(Failure::Unreadable, FileDescriptor::SystemError("Cannot inspect", name));
    }
    if (!S_ISREG(info.st_mode)) {
        return Refused(Failure::NotRegular, name + " is not a regular file");
    }
    // The limit itself is allowed: with maxBytes 100, a file of 100 bytes is read and one of 101
    // refused.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return Refused(Failure::TooLarge, name + " is larger than " + std::to_string(maxBytes) + " bytes");
    }
    std::string text;
    // The size only saves reallocations; the loop runs until read returns 0, whatever fstat
    // reported.
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                // A signal interrupted the call before any data arrived, so the same read is tried
                // again.
                continue;
            }
            return Refused(Failure::Unreadable, FileDescriptor::SystemError("Cannot read", name));
        }
        if (got == 0) {
            break;
        }
        // A file that grows while it is read is still held to the limit.
        if (text.size() + static_cast<std::size_t>(got) > maxBytes) {
            return Refused(Failure::TooLarge, name + " is larger than " + std::to_string(maxBytes) + " bytes");
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    // Why stays None. An empty file gives a Text that is set but empty, which differs from the
    // unset Text of a refusal.
    Result result;
    result.Text = std::move(text);
    return result;
}

} // namespace Files

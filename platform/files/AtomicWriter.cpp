/*
 * Writes the bytes under a temporary name and moves the result onto the target as the last step
 * that can fail. From the first write to the rename, each failure goes through the fail lambda;
 * earlier ones return directly, as no temporary file was opened. The target's own name is touched
 * only by the rename.
 */
#include "platform/files/AtomicWriter.h"

#include "platform/files/FileDescriptor.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace Files {

bool AtomicWriter::Write(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    const std::filesystem::path folder = file.parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "cannot create the folder '" + folder.string() + "': " + ec.message();
            return false;
        }
    }
    const std::string name = file.filename().string();
    const std::string temporaryName = name + std::string(TEMPORARY_SUFFIX);
    const std::string temporary = file.string() + std::string(TEMPORARY_SUFFIX);

    // O_TRUNC empties a leftover from an interrupted run, so old bytes cannot trail the new ones.
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.IsOpen()) {
        error = FileDescriptor::SystemError("cannot create", temporaryName);
        return false;
    }
    // The reason is built before the lambda runs, so errno is read before unlink can change it.
    auto fail = [&](std::string reason) {
        error = std::move(reason);
        ::unlink(temporary.c_str());
        return false;
    };
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fail(FileDescriptor::SystemError("cannot write", temporaryName));
        }
        // A write may take fewer bytes than asked: if 4 of 10 are taken, the next call sends the
        // other 6.
        done += size_t(n);
    }
    // Must come before the rename, or a power cut could leave the target's name on data that never
    // reached the disk.
    if (::fsync(fd.Get()) != 0) {
        return fail(FileDescriptor::SystemError("cannot flush", temporaryName));
    }
    if (!fd.Close()) {
        return fail(FileDescriptor::SystemError("cannot close", temporaryName));
    }
    if (std::rename(temporary.c_str(), file.c_str()) != 0) {
        return fail(FileDescriptor::SystemError("cannot replace", name));
    }
    FileDescriptor::FlushFolder(folder);
    return true;
}

} // namespace Files

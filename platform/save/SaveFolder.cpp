#include "platform/save/SaveFolder.h"

#include "platform/engine/DateTime.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Save {

namespace {

std::string SystemError(std::string_view what, std::string_view name) {
    return std::string(what) + " '" + std::string(name) + "': " + std::strerror(errno);
}

// "20260105T101500Z": sorts by time and is a plain file name on every system.
std::string CompactUtcStamp() {
    Engine::DateTime now = Engine::DateTime::SystemUtcNow();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    return text;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return _fd; }
    // Close reports the error of a delayed write, so the write path closes explicitly.
    bool Close() {
        int fd = _fd;
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

} // namespace

SaveFolder::SaveFolder(std::filesystem::path folder) : _folder(std::move(folder)) {}

bool SaveFolder::IsSingleName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

SaveFolder::ReadResult SaveFolder::Read(std::string_view name, std::string& bytes, std::string& error) const {
    bytes.clear();
    if (!IsSingleName(name)) {
        error = "'" + std::string(name) + "' is not a single file name";
        return ReadResult::Failed;
    }
    std::string path = PathOf(name).string();
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno == ENOENT) {
            return ReadResult::Missing;
        }
        error = SystemError("cannot open", name);
        return ReadResult::Failed;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "'" + std::string(name) + "' is not a regular file";
        return ReadResult::Failed;
    }
    bytes.resize(size_t(info.st_size));
    size_t done = 0;
    while (true) {
        if (done == bytes.size()) {
            bytes.resize(bytes.size() + 4096); // the file may have grown since fstat
        }
        ssize_t n = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = SystemError("cannot read", name);
            return ReadResult::Failed;
        }
        if (n == 0) {
            break;
        }
        done += size_t(n);
    }
    bytes.resize(done);
    return ReadResult::Read;
}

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
    std::error_code ec;
    std::filesystem::create_directories(_folder, ec);
    if (ec) {
        error = "cannot create the save folder: " + ec.message();
        return false;
    }
    std::string temporaryName = std::string(name) + std::string(TEMPORARY_SUFFIX);
    std::string temporary = PathOf(temporaryName).string();
    std::string target = PathOf(name).string();

    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.Get() < 0) {
        error = SystemError("cannot create", temporaryName);
        return false;
    }
    auto fail = [&](std::string reason) {
        error = std::move(reason);
        ::unlink(temporary.c_str());
        return false;
    };
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fail(SystemError("cannot write", temporaryName));
        }
        done += size_t(n);
    }
    if (::fsync(fd.Get()) != 0) {
        return fail(SystemError("cannot flush", temporaryName));
    }
    if (!fd.Close()) {
        return fail(SystemError("cannot close", temporaryName));
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        return fail(SystemError("cannot replace", name));
    }
    SyncFolder();
    return true;
}

void SaveFolder::SyncFolder() const {
    // Makes the rename itself survive a power cut. Best effort: the data is already whole either way.
    FileDescriptor fd(::open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) {
        ::fsync(fd.Get());
    }
}

std::string SaveFolder::MoveAside(std::string_view name, std::string_view reason, std::string& error) {
    if (!IsSingleName(name)) {
        error = "'" + std::string(name) + "' is not a single file name";
        return {};
    }
    std::string base = std::string(name) + std::string(ASIDE_INFIX) + std::string(reason) + "-" + CompactUtcStamp();
    std::string aside = base;
    for (int n = 2; Exists(aside); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    if (::rename(PathOf(name).c_str(), PathOf(aside).c_str()) != 0) {
        error = SystemError("cannot move aside", name);
        return {};
    }
    SyncFolder();
    return aside;
}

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
    if (::unlink(PathOf(name).c_str()) != 0 && errno != ENOENT) {
        error = SystemError("cannot delete", name);
        return false;
    }
    return true;
}

} // namespace Save

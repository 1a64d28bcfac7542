#include "platform/files/SetAside.h"

#include "platform/files/FileDescriptor.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

namespace Files {

namespace {

bool IsSingleName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

} // namespace

SetAside::Outcome SetAside::RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    // The kernel checks and renames in one step, so no other writer can slip a file in between.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return Outcome::Moved;
    }
    if (errno == EEXIST) {
        return Outcome::Taken;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return Outcome::Failed;
    }
    // A file system without that rename: look first, which is as safe as it can be made there.
    std::error_code ec;
    if (std::filesystem::symlink_status(to, ec).type() != std::filesystem::file_type::not_found) {
        return Outcome::Taken;
    }
    return std::rename(from.c_str(), to.c_str()) == 0 ? Outcome::Moved : Outcome::Failed;
}

std::string SetAside::Move(const std::filesystem::path& file, std::string_view asideName, std::string& error) {
    const std::string name = file.filename().string();
    if (!IsSingleName(asideName)) {
        error = "'" + std::string(asideName) + "' is not a single file name";
        return {};
    }
    const std::filesystem::path folder = file.parent_path();
    for (int copy = 1; copy <= MAX_COPIES; ++copy) {
        std::string aside(asideName);
        if (copy > 1) {
            aside += "-" + std::to_string(copy);
        }
        switch (RenameWithoutReplacing(file, folder / aside)) {
        case Outcome::Moved:
            FileDescriptor::FlushFolder(folder);
            return aside;
        case Outcome::Taken:
            continue;
        case Outcome::Failed:
            error = FileDescriptor::SystemError("cannot move aside", name);
            return {};
        }
    }
    error = "cannot move aside '" + name + "': every name from '" + std::string(asideName) + "' to '" +
            std::string(asideName) + "-" + std::to_string(MAX_COPIES) + "' is taken";
    return {};
}

} // namespace Files

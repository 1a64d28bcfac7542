#include "tests/fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace Fuzzing {
namespace {

// Removes the folder when the process ends normally; a crash leaves it for the post-mortem.
struct OwnedFolder {
    std::filesystem::path Path;
    ~OwnedFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
};

std::map<std::string, std::unique_ptr<OwnedFolder>, std::less<>>& Folders() {
    static std::map<std::string, std::unique_ptr<OwnedFolder>, std::less<>> folders;
    return folders;
}

// Where the scratch folders go: TMPDIR when it is set, else the system's memory-backed folder when it has one
// (the save store flushes every write to the disk, which on a disk costs milliseconds an input), else the
// system's temporary folder.
std::filesystem::path ScratchParent() {
    if (std::getenv("TMPDIR") == nullptr) {
        std::error_code ignored;
        if (std::filesystem::is_directory("/dev/shm", ignored)) {
            return "/dev/shm";
        }
    }
    return std::filesystem::temp_directory_path();
}

} // namespace

void Fail(std::string_view what) {
    std::fprintf(stderr, "FUZZ TARGET PROMISE BROKEN: %.*s\n", static_cast<int>(what.size()), what.data());
    std::fflush(stderr);
    std::abort();
}

const std::filesystem::path& ScratchFolder::Path(std::string_view target) {
    auto found = Folders().find(target);
    if (found == Folders().end()) {
        std::string pattern = (ScratchParent() / ("parlune-fuzz-" + std::string(target) + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr) {
            Fail("cannot make the scratch folder");
        }
        auto owned = std::make_unique<OwnedFolder>();
        owned->Path = pattern;
        found = Folders().emplace(std::string(target), std::move(owned)).first;
    }
    return found->second->Path;
}

void ScratchFolder::Clear(std::string_view target) {
    const std::filesystem::path& folder = Path(target);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::remove_all(entry.path());
    }
}

std::filesystem::path SourceRoot() {
    if (const char* root = std::getenv("PARLUNE_SOURCE_DIR")) {
        return root;
    }
    return PARLUNE_SOURCE_DIR;
}

} // namespace Fuzzing

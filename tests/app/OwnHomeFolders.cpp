/*
 * Points the home and XDG variables of the process at folders under a given root while the object
 * lives, and restores them on destruction. One list names both variables and folders, so the
 * queries look exactly where the constructor redirected.
 */
#include "tests/app/OwnHomeFolders.h"

#include <algorithm>
#include <cstdlib>

namespace Testing {

namespace {

constexpr const char* VARIABLES[] = {"HOME",           "XDG_DATA_HOME",  "XDG_CONFIG_HOME",
                                     "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"};

} // namespace

OwnHomeFolders::OwnHomeFolders(std::filesystem::path root) : _root(std::move(root)) {
    for (const char* variable : VARIABLES) {
        const char* value = std::getenv(variable);
        // An unset variable is kept as nullopt, apart from an empty one, so the destructor unsets
        // the first and restores the second as empty.
        _saved.emplace_back(variable, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        const std::filesystem::path folder = _root / variable;
        std::filesystem::create_directories(folder);
        ::setenv(variable, folder.c_str(), 1);
    }
}

OwnHomeFolders::~OwnHomeFolders() {
    for (const auto& [variable, value] : _saved) {
        if (value) {
            ::setenv(variable.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(variable.c_str());
        }
    }
}

std::vector<std::filesystem::path> OwnHomeFolders::Folders() const {
    std::vector<std::filesystem::path> folders;
    for (const char* variable : VARIABLES) {
        folders.push_back(_root / variable);
    }
    return folders;
}

std::vector<std::string> OwnHomeFolders::FilesWritten() const {
    std::vector<std::string> files;
    for (const std::filesystem::path& folder : Folders()) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_directory()) {
                files.push_back(std::filesystem::relative(entry.path(), _root).string());
            }
        }
    }
    // Directory iteration has no fixed order; sorting makes the list comparable between runs.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace Testing

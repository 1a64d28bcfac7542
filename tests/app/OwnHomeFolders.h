#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Testing {

// Points HOME and the XDG base folders (data, config, cache, state, runtime) at empty folders of the test's own
// while it lives, and puts the old values back at its end: whatever a run writes there instead of its data folder
// shows in FilesWritten, and a scan can read those folders afterwards.
class OwnHomeFolders {
public:
    explicit OwnHomeFolders(std::filesystem::path root);
    ~OwnHomeFolders();
    OwnHomeFolders(const OwnHomeFolders&) = delete;
    OwnHomeFolders& operator=(const OwnHomeFolders&) = delete;

    // The folder that stands for each variable.
    std::vector<std::filesystem::path> Folders() const;
    // Every file under them, as paths below the root.
    std::vector<std::string> FilesWritten() const;

private:
    std::filesystem::path _root;
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

} // namespace Testing

/*
 * Creates a folder unique to the process and the instance and points the engine's data path at it,
 * so the object must exist before the first save and outlive the last.
 */
#pragma once

#include "platform/engine/Application.h"
#include "platform/engine/Settings.h"

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace CharactersTesting {

// A persistent data folder of the test's own, removed afterwards, with a save pass phrase set.
class TempDataFolder {
public:
    TempDataFolder() {
        // The process id separates parallel test runs and the counter separates instances: process
        // 812 names its second folder parlune-characters-812-1.
        static std::atomic<int> counter{0};
        _folder = std::filesystem::temp_directory_path() /
                  ("parlune-characters-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a killed run may have left a folder of this name.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        Engine::Application::SetPersistentDataPath(_folder);
        Engine::Settings::Current().Set("save.passPhrase", "characters-test-phrase");
    }
    ~TempDataFolder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    const std::filesystem::path& Path() const { return _folder; }

private:
    std::filesystem::path _folder;
};

} // namespace CharactersTesting

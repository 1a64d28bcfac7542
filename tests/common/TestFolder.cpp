/*
 * Puts a test's folder on disk, fills it on request and points the game at it, then deletes it.
 */
#include "tests/common/TestFolder.h"

#include "platform/engine/Application.h"
#include "platform/engine/Settings.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace Testing {

TestFolder::TestFolder(const std::string& label) {
    const std::string pattern = (std::filesystem::temp_directory_path() / ("parlune-" + label + "-XXXXXX")).string();
    // mkdtemp writes the suffix over the six X in place, so it needs a writable, null-terminated
    // copy; _path is read from that copy afterwards.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("TestFolder: cannot create " + pattern + ": " + std::strerror(errno));
    }
    _path = name.data();
}

TestFolder::~TestFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor,
    // which would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TestFolder::Write(const std::filesystem::path& relative, const std::string& text) const {
    const auto file = _path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void TestFolder::UseAsDataFolder(const std::string& passPhrase) const {
    Engine::Application::SetPersistentDataPath(_path);
    Engine::Settings::Current().Set("save.passPhrase", passPhrase);
}

} // namespace Testing

#pragma once

#include <filesystem>
#include <string>

namespace Testing {

// A fresh, empty folder of the test's own under the system's temporary folder, removed with everything in it
// when the object goes. Its name is "parlune-<label>-" plus a unique suffix made by mkdtemp, so that tests
// running side by side (CTest runs them in parallel) never share a folder and nobody can plant one in advance.
class TestFolder {
public:
    explicit TestFolder(const std::string& label = "test");
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

    // Writes a file at the relative path inside the folder, with the folders on the way.
    void Write(const std::filesystem::path& relative, const std::string& text) const;
    // Makes the folder the game's persistent data folder and sets the save pass phrase the stores need.
    void UseAsDataFolder(const std::string& passPhrase = "test-pass-phrase") const;

private:
    std::filesystem::path _path;
};

} // namespace Testing

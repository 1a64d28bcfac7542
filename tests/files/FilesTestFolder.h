#pragma once

#include "tests/common/TestFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

// A data folder of the test's own, and the few file reads and writes the checks need.
class FilesTestFolder : public ::testing::Test {
protected:
    std::filesystem::path PathOf(const std::string& name) const { return _temporary.Path() / name; }
    std::string ReadBytes(const std::string& name) const {
        std::ifstream in(PathOf(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void WriteBytes(const std::string& name, const std::string& bytes) const {
        std::ofstream(PathOf(name), std::ios::binary | std::ios::trunc) << bytes;
    }
    // Every entry of the folder, sorted.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_temporary.Path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    Testing::TestFolder _temporary{"files"};
    const std::filesystem::path& _folder = _temporary.Path();
};

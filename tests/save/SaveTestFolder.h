#pragma once

#include "platform/save/SaveStore.h"
#include "tests/common/TestFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

// A fresh, empty data folder per test, inside a parent folder of its own so that a test can check
// that nothing appeared beside the data folder. Removed with everything in it afterwards.
class SaveTestFolder : public ::testing::Test {
protected:
    // Few iterations keep the tests quick; the file records its own count, so reading is unchanged.
    static constexpr uint32_t TEST_ITERATIONS = 1000;
    static constexpr const char* PASS_PHRASE = "test-pass-phrase";

    void SetUp() override {
        _folder = _parent / "data";
        std::filesystem::create_directories(_folder);
    }

    Save::SaveStore::Options Options() const { return {TEST_ITERATIONS}; }
    Save::SaveStore NewStore(std::string passPhrase = PASS_PHRASE) const {
        return Save::SaveStore(_folder, std::move(passPhrase), Options());
    }

    std::string ReadBytes(const std::string& name) const {
        std::ifstream in(_folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void WriteBytes(const std::string& name, const std::string& bytes) const {
        std::ofstream out(_folder / name, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::vector<std::string> FolderFiles() const { return Save::SaveFolder(_folder).ListFiles(); }
    std::vector<std::string> ParentEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_parent)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    Testing::TestFolder _parentFolder{"save"};
    const std::filesystem::path _parent = _parentFolder.Path();
    std::filesystem::path _folder;
};

#pragma once

#include "foundation/events/EventBus.h"
#include "foundation/services/ServiceLocator.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Settings.h"

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace EconomyTesting {

// A fresh runtime over a data folder of the test's own, with a save pass phrase; the event bus and the
// service registry start empty.
class EconomyTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ProcessState::ResetAll();
        static std::atomic<int> counter{0};
        _folder = std::filesystem::temp_directory_path() /
                  ("parlune-economy-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        Engine::Application::SetPersistentDataPath(_folder);
        ApplySettings();
    }
    void TearDown() override {
        Engine::ProcessState::ResetAll();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    // What the settings file of a boot would give the save manager; a reset of the process forgets it.
    static void ApplySettings() { Engine::Settings::Current().Set("save.passPhrase", "economy-test-phrase"); }

    std::filesystem::path _folder;
};

} // namespace EconomyTesting

#pragma once

#include "foundation/events/EventBus.h"
#include "foundation/services/ServiceLocator.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Settings.h"
#include "tests/common/TestFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace EconomyTesting {

// A fresh runtime over a data folder of the test's own, with a save pass phrase; the event bus and the
// service registry start empty.
class EconomyTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ProcessState::ResetAll();
        Engine::Application::SetPersistentDataPath(_folder);
        ApplySettings();
    }
    void TearDown() override { Engine::ProcessState::ResetAll(); }

    // What the settings file of a boot would give the save manager; a reset of the process forgets it.
    static void ApplySettings() { Engine::Settings::Current().Set("save.passPhrase", "economy-test-phrase"); }

    Testing::TestFolder _dataFolder{"economy"};
    const std::filesystem::path _folder = _dataFolder.Path();
};

} // namespace EconomyTesting

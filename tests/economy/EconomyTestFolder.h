#pragma once

#include "foundation/events/EventBus.h"
#include "foundation/services/ServiceLocator.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameLoop.h"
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
        Engine::FrameLoop::Reset();
        Parlune::Core::Events::EventBus::ClearForTests();
        Parlune::Core::ServiceLocator::ClearForTests();
        _dataFolder.UseAsDataFolder("economy-test-phrase");
    }
    void TearDown() override {
        Engine::FrameLoop::Reset();
        Parlune::Core::Events::EventBus::ClearForTests();
        Parlune::Core::ServiceLocator::ClearForTests();
    }

    Testing::TestFolder _dataFolder{"economy"};
    const std::filesystem::path _folder = _dataFolder.Path();
};

} // namespace EconomyTesting

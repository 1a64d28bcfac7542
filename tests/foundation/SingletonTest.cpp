#include "foundation/services/Singleton.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "tests/common/ExpectedErrors.h"

#include <gtest/gtest.h>

namespace FoundationTests {

class Navigator : public Parlune::Singleton<Navigator> {};

} // namespace FoundationTests

namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using FoundationTests::Navigator;

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ProcessState::ResetAll();
        scene = &Engine::SceneManager::CreateScene("Main");
    }
    void TearDown() override { Engine::ProcessState::ResetAll(); }

    Navigator& AddNavigator() { return scene->CreateGameObject("Navigator").AddComponent<Navigator>(); }

    Engine::Scene* scene = nullptr;
    LogCapture log;
};

TEST_F(SingletonTest, ExistsOnlyOnceAnInstanceAccessCachedIt) {
    Navigator& navigator = AddNavigator();
    EXPECT_FALSE(Navigator::Exists());

    EXPECT_EQ(Navigator::Instance(), &navigator);
    EXPECT_TRUE(Navigator::Exists());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(SingletonTest, CacheEmptiesWhenTheObjectIsDestroyedAndTheNextAccessSearchesAgain) {
    Navigator& first = AddNavigator();
    ASSERT_EQ(Navigator::Instance(), &first);

    Engine::Destroy(first.GetGameObject());
    Engine::FrameLoop::Step(0.02);
    EXPECT_FALSE(Navigator::Exists());

    Navigator& second = AddNavigator();
    EXPECT_EQ(Navigator::Instance(), &second);
}

TEST_F(SingletonTest, MissingInstanceLogsTheClassNameAndGivesNull) {
    const Testing::ExpectedErrors expectedErrors({"An instance of FoundationTests::Navigator is needed"});
    EXPECT_EQ(Navigator::Instance(), nullptr);
    EXPECT_FALSE(Navigator::Exists());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].Level, LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].Message,
              "An instance of FoundationTests::Navigator is needed in the scene, but there is none.");
}

TEST_F(SingletonTest, InactiveInstanceIsNotFound) {
    const Testing::ExpectedErrors expectedErrors;
    AddNavigator().GetGameObject().SetActive(false);
    EXPECT_EQ(Navigator::Instance(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "is needed in the scene"), 1u);
}

} // namespace

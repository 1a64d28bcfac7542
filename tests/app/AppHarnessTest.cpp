/*
 * Checks the harness's own promises on a headless game: frames leave game time alone, a jump moves
 * it by exactly its length, and a reboot gives a fresh game.
 */
#include "tests/app/AppHarness.h"

#include "foundation/timers/TimeManager.h"

#include <gtest/gtest.h>

namespace {

using Parlune::Timers::TimeManager;

class AppHarnessTest : public Testing::AppHarness {};

TEST_F(AppHarnessTest, GameTimeMovesOnlyWhenTheTestMovesItAndASecondBootStartsAgain) {
    options.Headless = true;
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(FramesUntilTheMainSceneStarts());
    ASSERT_TRUE(FramesUntil([] { return TimeManager::IsInitialized(); }));
    const Engine::DateTime before = TimeManager::GetDateTime();
    Frames(3);
    EXPECT_EQ(TimeManager::GetDateTime(), before) << "the device clock stands still between the test's moves";
    ASSERT_TRUE(AdvanceGameTime(Engine::TimeSpan::FromSeconds(3600)));
    EXPECT_EQ(TimeManager::GetDateTime(), before + Engine::TimeSpan::FromSeconds(3600));

    ASSERT_TRUE(Reboot());
    // No frame has run since the reboot, so the new game cannot have reached its main scene yet.
    EXPECT_FALSE(app->MainSceneStarted());
    EXPECT_TRUE(FramesUntilTheMainSceneStarts());
}

} // namespace

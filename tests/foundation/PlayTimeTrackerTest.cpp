#include "foundation/stats/PlayTimeTracker.h"

#include "SaveManagerTestScene.h"
#include "foundation/events/EventBus.h"
#include "foundation/save/SaveStrings.h"
#include "foundation/types/IPlayTimeListener.h"
#include "platform/engine/Application.h"
#include "platform/engine/ProcessState.h"

#include <vector>

namespace {

using Parlune::SaveStrings;
using Parlune::Core::SaveManager;
using Parlune::Core::Events::EventBus;
using Parlune::Tools::PlayTimeTracker;
using Parlune::Types::PlayTimeChangeType;

struct PlayTimeListener : Parlune::Types::IPlayTimeListener {
    void OnPlayTimeChanged(Engine::TimeSpan total, PlayTimeChangeType type) override {
        Seconds.push_back(total.TotalSeconds());
        Types.push_back(type);
    }
    std::vector<double> Seconds;
    std::vector<PlayTimeChangeType> Types;
};

class PlayTimeTrackerTest : public SaveManagerTesting::SaveManagerSceneWithListener<PlayTimeListener> {
protected:
    // A tracker that has started over the saved total (its first frame counts as well).
    void StartTracker(float savedSeconds) {
        SaveManager::Save(SaveStrings::TOTAL_PLAY_TIME, savedSeconds, SaveStrings::Application);
        _scene->CreateGameObject("PlayTime").AddComponent<PlayTimeTracker>();
        Engine::FrameLoop::Step(0.0);
    }
    static void Play(int frames, double seconds) {
        for (int i = 0; i < frames; ++i) {
            Engine::FrameLoop::Step(seconds);
        }
    }
};

TEST_F(PlayTimeTrackerTest, AWholeMinuteIsAnnouncedOnceAndLongFramesAddNothing) {
    StartTracker(59.5f);
    Play(6, 0.1);
    ASSERT_EQ(_listener.Seconds.size(), 1u);
    EXPECT_NEAR(_listener.Seconds[0], 60.0, 0.11);
    EXPECT_EQ(_listener.Types[0], PlayTimeChangeType::Minutes);
    Play(1, 3.0);
    Play(1, 1.0);
    EXPECT_NEAR(PlayTimeTracker::TotalPlayTime(), 60.1, 1e-3);
    EXPECT_EQ(_listener.Seconds.size(), 1u);
}

// Paused, the game is not played: frames that still run add nothing, the pause saves the total, and the long
// first frame after the return adds nothing either.
TEST_F(PlayTimeTrackerTest, PlayTimeStopsWhilePausedAndGoesOnAfterResuming) {
    StartTracker(10.0f);
    Play(10, 0.5);
    Engine::Application::Pause(true);
    EXPECT_FLOAT_EQ(SaveManager::Load<float>(SaveStrings::TOTAL_PLAY_TIME, SaveStrings::Application), 15.0f);
    Play(100, 0.5);
    Engine::Application::Pause(false);
    Play(1, 50.0);
    EXPECT_DOUBLE_EQ(PlayTimeTracker::TotalPlayTime(), 15.0);
    Play(4, 0.5);
    EXPECT_DOUBLE_EQ(PlayTimeTracker::TotalPlayTime(), 17.0);
    EXPECT_TRUE(_listener.Seconds.empty());
}

TEST_F(PlayTimeTrackerTest, NothingIsSavedUntilEverythingIsSaved) {
    _scene->CreateGameObject("PlayTime").AddComponent<PlayTimeTracker>();
    Play(3, 0.5);
    EXPECT_FALSE(SaveManager::KeyExists(SaveStrings::TOTAL_PLAY_TIME, SaveStrings::Application));
    SaveManager::SaveAllStatic();
    EXPECT_FLOAT_EQ(SaveManager::Load<float>(SaveStrings::TOTAL_PLAY_TIME, SaveStrings::Application), 1.5f);
}

// After some hundred hours a float total could no longer take a frame of a few milliseconds.
TEST_F(PlayTimeTrackerTest, ALongPlayTimeStillGrowsFrameByFrame) {
    StartTracker(600000.0f);
    Play(3600, 1.0 / 60.0);
    EXPECT_NEAR(PlayTimeTracker::TotalPlayTime(), 600060.0, 0.01);
    EXPECT_EQ(_listener.Seconds.size(), 1u);
}

} // namespace

/*
 * Steps a DelayedEvent through simulated frames and records the scaled time of each firing, which
 * shows that separate InvokeEvent calls keep separate countdowns. SetUp builds an object with a
 * one-second delay and hooks OnEvent to the firedAt list; the tests call InvokeEvent and then move
 * time with StepSeconds. Process state is reset before and after a test because scenes and time
 * are global.
 */
#include "foundation/components/DelayedEvent.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class DelayedEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ProcessState::ResetAll();
        delayed =
            &Engine::SceneManager::CreateScene("Main").CreateGameObject("Match").AddComponent<Korvex::DelayedEvent>(
                1.0f);
        delayed->OnEvent = [this] { firedAt.push_back(Engine::Time::ScaledTime()); };
    }
    void TearDown() override { Engine::ProcessState::ResetAll(); }

    static void StepSeconds(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame, so a product just below 3 still
        // gives 3 frames.
        for (int frames = static_cast<int>(seconds * 10 + 0.5); frames > 0; --frames) {
            Engine::FrameLoop::Step(0.1);
        }
    }

    Korvex::DelayedEvent* delayed = nullptr;
    std::vector<double> firedAt;
};

TEST_F(DelayedEventTest, TwoCallsWithinTheDelayFireTwiceAsFarApart) {
    delayed->InvokeEvent();
    StepSeconds(0.1);
    delayed->InvokeEvent();

    StepSeconds(0.8);
    EXPECT_TRUE(firedAt.empty());
    StepSeconds(0.3);

    ASSERT_EQ(firedAt.size(), 2u);
    EXPECT_DOUBLE_EQ(firedAt[0], 1.0);
    EXPECT_DOUBLE_EQ(firedAt[1], 1.1);
}

TEST_F(DelayedEventTest, DelayCountsScaledTime) {
    Engine::Time::SetTimeScale(0.5f);
    delayed->InvokeEvent();

    // At half speed 1.5 s of frames counts as 0.75 s; the next 0.5 s brings it to the full 1.0.
    StepSeconds(1.5);
    EXPECT_TRUE(firedAt.empty());
    StepSeconds(0.5);

    EXPECT_EQ(firedAt.size(), 1u);
}

TEST_F(DelayedEventTest, DeactivatingTheObjectDropsPendingFiringsForGood) {
    delayed->InvokeEvent();
    StepSeconds(0.5);

    delayed->GetGameObject().SetActive(false);
    StepSeconds(1.0);
    delayed->GetGameObject().SetActive(true);
    StepSeconds(2.0);

    EXPECT_TRUE(firedAt.empty());
}

} // namespace

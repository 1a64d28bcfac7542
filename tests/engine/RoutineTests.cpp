/*
 * Starts coroutines on a component, runs frames with Step, and checks from the frame numbers each
 * routine noted in which frames it ran. StartCoroutine runs a routine up to its first wait at
 * once, so that part carries the current frame count, which is 0 before the first Step; later
 * parts run inside a Step, in the frame where the wait is over. A routine ends by returning, by
 * throwing, or by being stopped, and Guard shows whether its locals went with it. The frames last
 * 0.1 s, which turns the delays into frame counts.
 */
#include "EngineTestSupport.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Time.h"
#include "tests/common/ExpectedErrors.h"

#include <memory>

using namespace Engine;

namespace {

// Counts live instances: a routine's locals must be destroyed when it stops.
struct Guard {
    // The counter is held by reference and must outlive the routine that owns the guard.
    explicit Guard(int& live) : Live(live) { ++live; }
    ~Guard() { --Live; }
    int& Live;
};

class Runner : public Component {
public:
    // Notes each step with the frame it ran in.
    Routine Seconds(float seconds, bool realtime) {
        Steps.push_back(Time::FrameCount());
        if (realtime) {
            co_await WaitForSecondsRealtime(seconds);
        } else {
            co_await WaitForSeconds(seconds);
        }
        Steps.push_back(Time::FrameCount());
    }
    // Notes the frame before each wait, so Frames(3) started in frame 0 notes 0, 1 and 2; its last
    // wait ends in frame 3, where it returns without a note.
    Routine Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Steps.push_back(Time::FrameCount());
            co_await NextFrame();
        }
    }
    Routine Guarded(int& live) {
        // Lives in the coroutine's own frame. The loop below never ends, so this is destroyed when
        // the routine is stopped and not before.
        Guard guard(live);
        while (true) {
            co_await NextFrame();
            Steps.push_back(Time::FrameCount());
        }
    }
    Routine WaitForFlag() {
        // The lambda reads Flag through this each time the condition is tested, so a change made
        // between frames is seen.
        co_await WaitUntil([this] { return Flag; });
        Steps.push_back(Time::FrameCount());
    }
    // Taken by value, so the routine keeps its own handle across the wait. Handles share one
    // state: completing the caller's handle wakes this routine.
    Routine WaitForOperation(AsyncOperation operation) {
        co_await operation;
        Steps.push_back(Time::FrameCount());
    }
    Routine Parent() {
        co_await StartCoroutine(Frames(3));
        // The added 100 tells the parent's note from the child's in the shared Steps.
        Steps.push_back(100 + Time::FrameCount());
    }
    Routine StopsItself() {
        // This wait lets StartCoroutine return, so the caller can store the handle in Self before
        // the next line uses it.
        co_await NextFrame();
        StopCoroutine(Self);
        Steps.push_back(Time::FrameCount()); // the step finishes: the stop takes effect at its next suspension
        co_await NextFrame();
        // Must never be reached; -1 cannot be mistaken for a frame number.
        Steps.push_back(-1);
    }
    Routine Throws() {
        // Moves the throw out of StartCoroutine and into a later frame's step.
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }

    std::vector<int64_t> Steps;
    bool Flag = false;
    RoutineHandle Self;
};

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = &SceneManager::CreateScene("Test").CreateGameObject("Object");
        runner = &object->AddComponent<Runner>();
    }
    // Both pointers are owned by the scene made in SetUp. A test that calls ProcessState::ResetAll
    // destroys that scene, so it has to build its own host and leave these alone.
    GameObject* object = nullptr;
    Runner* runner = nullptr;
};

TEST_F(RoutineTest, TimedWaitsResumeOnTheFrameTheirClockReachesTheDelay) {
    struct Case {
        float TimeScale;
        bool Realtime;
        float Seconds;
        int64_t ResumesInFrame; // frames of 0.1 s
    };
    const Case cases[] = {
        {1.0f, false, 1.0f, 10},                          // ten decimal deltas land exactly on 1 s
        {0.5f, false, 1.0f, 20}, {0.0f, false, 1.0f, -1}, // paused game time: never
        {0.0f, true, 1.0f, 10},                           // real time ignores the scale
        {1.0f, false, 0.0f, 1},                           // a zero wait still yields to the next frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.TimeScale << " realtime " << c.Realtime << " seconds "
                                        << c.Seconds);
        // Brings the frame count back to 0, so that each case can state its resume frame as an
        // absolute number.
        Engine::ProcessState::ResetAll();
        auto& host = SceneManager::CreateScene("Test").CreateGameObject("Host").AddComponent<Runner>();
        Time::SetTimeScale(c.TimeScale);
        host.StartCoroutine(host.Seconds(c.Seconds, c.Realtime));
        ASSERT_EQ(host.Steps, (std::vector<int64_t>{0})) << "runs to its first wait at once";
        // Runs past the longest delay: at scale 0.5 a frame adds 0.05 s of game time, so one
        // second takes 20 frames. The paused case passes if nothing has resumed after 30.
        Step(30);
        if (c.ResumesInFrame < 0) {
            EXPECT_EQ(host.Steps.size(), 1u);
        } else {
            EXPECT_EQ(host.Steps, (std::vector<int64_t>{0, c.ResumesInFrame}));
        }
    }
}

TEST_F(RoutineTest, TwoDelayedRoutinesFireTheirDelayApart) {
    runner->StartCoroutine(runner->Seconds(1.0f, false));
    Step(1);
    // Started after frame 1, so its second ends in frame 11, one frame behind the first routine's
    // 10: the delay counts from the start of each wait.
    runner->StartCoroutine(runner->Seconds(1.0f, false));
    Step(15);
    EXPECT_EQ(runner->Steps, (std::vector<int64_t>{0, 1, 10, 11}));
}

TEST_F(RoutineTest, NextFrameStepsOncePerFrameAndHandlesReportCompletion) {
    RoutineHandle handle = runner->StartCoroutine(runner->Frames(3));
    EXPECT_TRUE(handle.IsRunning());
    Step(5);
    EXPECT_EQ(runner->Steps, (std::vector<int64_t>{0, 1, 2}));
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(runner->RunningCoroutines(), 0);
}

TEST_F(RoutineTest, WaitsForAConditionAnOperationAndAnotherRoutine) {
    runner->StartCoroutine(runner->WaitForFlag());
    AsyncOperation operation = AsyncOperation::Create();
    runner->StartCoroutine(runner->WaitForOperation(operation));
    Step(2);
    EXPECT_TRUE(runner->Steps.empty());
    // Set after frame 2, so the waiting routine sees it in frame 3. The operation completed after
    // that wakes its own routine in frame 4.
    runner->Flag = true;
    Step();
    EXPECT_EQ(runner->Steps, (std::vector<int64_t>{3}));
    operation.Complete();
    Step();
    EXPECT_EQ(runner->Steps, (std::vector<int64_t>{3, 4}));

    runner->Steps.clear();
    // The child's last wait ends in frame 7, and the parent resumes one frame later, noting 100 +
    // 8.
    runner->StartCoroutine(runner->Parent()); // child steps in frames 4, 5, 6; the parent goes on after it
    Step(5);
    EXPECT_EQ(runner->Steps, (std::vector<int64_t>{4, 5, 6, 108}));
}

TEST_F(RoutineTest, AStoppedRoutineNeverResumesAndItsLocalsAreDestroyed) {
    int live = 0;
    RoutineHandle first = runner->StartCoroutine(runner->Guarded(live));
    runner->StartCoroutine(runner->Guarded(live));
    EXPECT_EQ(live, 2);
    Step();
    runner->StopCoroutine(first);
    // Stopping from outside the routine's step destroys its locals before StopCoroutine returns,
    // with no frame needed.
    EXPECT_EQ(live, 1);
    EXPECT_FALSE(first.IsRunning());
    runner->StopCoroutine(first); // twice is harmless
    Step();
    // Both routines note frame 1; the second alone is left to note frame 2.
    EXPECT_EQ(runner->Steps, (std::vector<int64_t>{1, 1, 2}));
    runner->StopAllCoroutines();
    EXPECT_EQ(live, 0);
    Step(3);
    EXPECT_EQ(runner->Steps.size(), 3u);
}

TEST_F(RoutineTest, ARoutineCanStopItselfFromItsOwnStep) {
    runner->Self = runner->StartCoroutine(runner->StopsItself());
    Step(4);
    // The stop comes in frame 1 while the routine is running, so that step still notes its frame,
    // and the following wait is where it ends.
    EXPECT_EQ(runner->Steps, (std::vector<int64_t>{1}));
    EXPECT_TRUE(runner->Self.IsDone());
}

TEST_F(RoutineTest, RoutinesStopWhenTheirObjectIsDeactivatedDisabledOrDestroyed) {
    struct Case {
        const char* What;
        void (*Stop)(GameObject& parent, Runner& runner);
    };
    const Case cases[] = {
        {"parent deactivated", [](GameObject& parent, Runner&) { parent.SetActive(false); }},
        {"component disabled", [](GameObject&, Runner& runner) { runner.SetEnabled(false); }},
        {"object destroyed", [](GameObject& parent, Runner&) { Destroy(parent); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Engine::ProcessState::ResetAll();
        auto& parent = SceneManager::CreateScene("Test").CreateGameObject("Parent");
        auto& host = parent.CreateChild("Child").AddComponent<Runner>();
        int live = 0;
        host.StartCoroutine(host.Guarded(live));
        Step(2);
        // A copy, to compare with the live vector after more frames have run.
        const auto stepsBefore = host.Steps;
        c.Stop(parent, host);
        Step(); // a destroy takes effect at the end of this frame, after the routine's step in it
        // In this case host and parent no longer exist, so the check on live, a local of the test,
        // is the one that can still be made.
        const bool destroyed = std::string(c.What) == "object destroyed";
        EXPECT_EQ(live, 0);
        if (!destroyed) {
            EXPECT_EQ(host.Steps, stepsBefore);
            // Undoes whichever of the two switches the case used; setting the other changes
            // nothing.
            parent.SetActive(true);
            host.SetEnabled(true);
            Step(3);
            EXPECT_EQ(host.Steps, stepsBefore) << "re-enabling does not bring a stopped routine back";
        }
    }
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    object->SetActive(false);
    int live = 0;
    LogCapture capture;
    RoutineHandle handle = runner->StartCoroutine(runner->Guarded(live));
    EXPECT_FALSE(handle);
    EXPECT_EQ(live, 0) << "refused routine never ran";
    // The refusal is logged as a warning, which never fails a test, so no ExpectedErrors scope is
    // needed here.
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "StartCoroutine on 'Object' was refused"));
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineWithALogLine) {
    const Testing::ExpectedErrors expectedErrors;
    LogCapture capture;
    RoutineHandle handle = runner->StartCoroutine(runner->Throws());
    Step(2);
    EXPECT_TRUE(handle.IsDone());
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "routine failed"));
    EXPECT_EQ(runner->RunningCoroutines(), 0);
}

// Starts its routine in Awake, as a timer component would: the first step runs during the scene load.
class AwakeStarter : public Component {
public:
    void Awake() override { StartCoroutine(Tick()); }
    Routine Tick() {
        while (true) {
            Ticks.push_back(Time::FrameCount());
            co_await WaitForSeconds(1.0f);
        }
    }
    std::vector<int64_t> Ticks;
};

TEST_F(RoutineTest, ARoutineStartedInAwakeRunsDuringTheLoad) {
    SceneManager::RegisterScene("Timer",
                                [](Scene& scene) { scene.CreateGameObject("Clock").AddComponent<AwakeStarter>(); });
    // The builder and then Awake run inside this call, so the first tick is noted in frame 0,
    // before any Step.
    SceneManager::LoadScene("Timer");
    auto* clock = SceneManager::FindObjectOfType<AwakeStarter>();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->Ticks, (std::vector<int64_t>{0}));
    // With 1 s waits and 0.1 s frames the ticks fall in frames 0, 10 and 20; the next, in frame
    // 30, lies beyond these 25.
    Step(25);
    EXPECT_EQ(clock->Ticks, (std::vector<int64_t>{0, 10, 20}));
}

} // namespace

/*
 * Checks the state the runtime keeps for the whole process: culture name, pause and focus,
 * platform facts, work queued for the main thread, and the frame clock. The fixture resets the
 * runtime around each test, so default values and frame counts can be stated as plain numbers.
 * Recorder components write the hooks they receive to a shared journal, which shows who was told
 * and in what order.
 */
#include "EngineTestSupport.h"
#include "platform/engine/Application.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Time.h"

#include <thread>

using namespace Engine;

namespace {

using ApplicationTest = EngineTest;

TEST_F(ApplicationTest, CultureNameFromTheLocaleVariables) {
    struct Case {
        const char* Locale;
        const char* Culture;
    };
    // The encoding after the dot and the modifier after the at sign are dropped, and the
    // underscore becomes a hyphen. "C" and "POSIX" name no culture, also when an encoding follows.
    const Case cases[] = {
        {"en_US.UTF-8", "en-US"},
        {"de_DE.UTF-8@euro", "de-DE"},
        {"fr", "fr"},
        {"pt_BR", "pt-BR"},
        {"C", ""},
        {"POSIX", ""},
        {"C.UTF-8", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Application::CultureFromLocale(c.Locale), c.Culture) << c.Locale;
    }
    Application::SetCultureName("ja-JP");
    EXPECT_EQ(Application::CultureName(), "ja-JP");
}

TEST_F(ApplicationTest, PauseAndFocusReachEveryLiveComponentOnceQuitPausesFirst) {
    auto& scene = SceneManager::CreateScene("Test");
    scene.CreateGameObject("Live").AddComponent<Recorder>("live");
    // Disabled, so it must be missing from the journal below.
    scene.CreateGameObject("Off").AddComponent<Recorder>("off").SetEnabled(false);
    auto& keep = scene.CreateGameObject("Kept");
    keep.AddComponent<Recorder>("kept");
    SceneManager::DontDestroyOnLoad(keep);
    // Throws away the hooks from building the scene, so that only the application's own messages
    // are compared.
    TakeJournal();

    Application::Focus(false);
    Application::Focus(false); // the same state is not sent twice
    Application::Pause(true);
    Application::Pause(false);
    EXPECT_EQ(TakeJournal(), (Strings{"live.Focus(false)", "kept.Focus(false)", "live.Pause(true)", "kept.Pause(true)",
                                      "live.Pause(false)", "kept.Pause(false)"}));

    EXPECT_FALSE(FrameLoop::StopRequested());
    // Quit sends the pause and asks the frame loop to stop. The second call adds nothing, and no
    // OnDisable or OnDestroy is recorded by then.
    Application::Quit();
    Application::Quit();
    EXPECT_EQ(TakeJournal(), (Strings{"live.Pause(true)", "kept.Pause(true)"}));
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_TRUE(FrameLoop::StopRequested());
}

TEST_F(ApplicationTest, FoldersAndDeviceFactsAreSettable) {
    Application::SetPersistentDataPath("/tmp/parlune-test-data");
    EXPECT_EQ(Application::PersistentDataPath(), "/tmp/parlune-test-data");
    EXPECT_EQ(Application::Platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(Application::PlatformName(), "LinuxPlayer");
    Application::SetPlatform(RuntimePlatform::Android);
    EXPECT_EQ(Application::PlatformName(), "Android");
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    Application::SetTargetFrameRate(30);
    EXPECT_EQ(Application::TargetFrameRate(), 30);

    Engine::ProcessState::ResetAll(); // runtime state back to defaults, folders kept
    EXPECT_EQ(Application::Platform(), RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(Application::PersistentDataPath(), "/tmp/parlune-test-data");
}

TEST_F(ApplicationTest, WorkPostedFromAnotherThreadRunsAtTheStartOfTheNextFrame) {
    std::vector<int64_t> ranIn;
    // The worker only posts; the inner lambda fills the vector later, during the frame step.
    // Joining first proves that the work was waiting and not merely late.
    std::thread worker([&] { MainThreadQueue::Main().Post([&] { ranIn.push_back(Time::FrameCount()); }); });
    worker.join();
    EXPECT_TRUE(ranIn.empty());
    Step();
    EXPECT_EQ(ranIn, (std::vector<int64_t>{1}));
}

TEST_F(ApplicationTest, TheClockScalesDeltasAndCountsFrames) {
    Time::SetTimeScale(0.5f);
    // Four frames of 0.25 s make 1.0 s unscaled and, at half speed, 0.5 s scaled.
    Step(4, 0.25);
    EXPECT_EQ(Time::FrameCount(), 4);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.125f);
    EXPECT_DOUBLE_EQ(Time::UnscaledTime(), 1.0);
    EXPECT_DOUBLE_EQ(Time::ScaledTime(), 0.5);
    // A negative scale is raised to zero, so scaled time can stand still but not run backwards.
    Time::SetTimeScale(-3.0f);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
}

} // namespace

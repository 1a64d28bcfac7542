/*
 * Checks how start-up gets from the data result to the main scene, and where it stops on the way.
 * The loader hears the result over the event bus. Without a network it shows the connection screen
 * and with a false result the no-data view; otherwise it waits for the game clock, starts online
 * services and loads Main while the progress bar follows. The tests set the conditions, raise the
 * result and then step frames until the expected state is reached. Some run SetUp and TearDown in
 * a loop, to give each case a fresh state.
 */
#include "foundation/loading/Loader.h"

#include "foundation/events/EventBus.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/tools/InternetConnection.h"
#include "foundation/types/IDataAssginResultListener.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Settings.h"
#include "platform/net/HttpClient.h"
#include "platform/services/CrashReporting.h"
#include "platform/services/OnlineServices.h"
#include "tests/common/ExpectedErrors.h"
#include "tests/common/TestFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Engine::Application;
using Engine::FrameLoop;
using Engine::LogLevel;
using Engine::NetworkReachability;
using Parlune::Core::Loader;

// The loading scene's loader with its views, and a registered "Main" scene that says when it is up.
class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ProcessState::ResetAll();
        Engine::Settings::Current().Set("time.endpoint", "");
        folder = _tempFolder / "data";
        std::filesystem::remove_all(folder); // fresh for each case where a test runs SetUp again
        // Remembered so that TearDown can undo the redirection to the test's own folder.
        savedData = Application::PersistentDataPath();
        Application::SetPersistentDataPath(folder);
        Engine::SceneManager::RegisterScene("Main", [](Engine::Scene& scene) { scene.CreateGameObject("MainRoot"); });

        Engine::Scene& scene = Engine::SceneManager::CreateScene("Loading");
        Engine::GameObject& canvas = scene.CreateGameObject("Canvas");
        progress = &canvas.CreateChild("ProgressBar").AddComponent<Ui::Image>();
        // A starting value that tests read back to prove that the loader has not touched the bar.
        progress->SetFillAmount(0.25f);
        connection = &canvas.CreateChild("ConnectionScreen");
        connection->SetActive(false);
        noData = &canvas.CreateChild("NoDataView");
        noData->SetActive(false);
        loader = &scene.CreateGameObject("Loader").AddComponent<Loader>();
        // The views are handed over before the first frame is stepped, so the loader's per-frame
        // code does not run without them.
        loader->SetProgressImage(*progress);
        loader->SetConnectionScreen(*connection);
        loader->SetNoDataView(*noData);
        FrameLoop::Step(0.0);
    }
    void TearDown() override {
        Engine::ProcessState::ResetAll();
        // The client is shut down between two resets, so the last one runs after its work has
        // stopped.
        Net::HttpClient::Shutdown();
        Engine::ProcessState::ResetAll();
        Application::SetPersistentDataPath(savedData);
    }

    static void RaiseDataAssigned(bool result) {
        Parlune::Core::Events::EventBus::RaiseEvent<Parlune::Types::IDataAssginResultListener>(
            [result](Parlune::Types::IDataAssginResultListener& listener) { listener.OnDataAssigned(result); });
    }
    static bool MainSceneLoaded() {
        Engine::Scene* active = Engine::SceneManager::GetActiveScene();
        return active != nullptr && active->Name() == "Main";
    }
    // The game clock of the loading scene: its first answer (the local stand-in's) comes a frame later.
    static void StartClock() {
        // Adds the clock to whatever scene is active, so call this while the loading scene is up.
        Engine::SceneManager::GetActiveScene()
            ->CreateGameObject("TimeManager")
            .AddComponent<Parlune::Timers::TimeManager>();
    }
    static void Frames(int count) {
        // At 30 frames per second, 20 frames are about 0.67 s and 70 about 2.33 s.
        for (int i = 0; i < count; ++i) {
            FrameLoop::Step(1.0 / 30.0);
        }
    }

    Testing::TestFolder _tempFolder{"loader"};
    std::filesystem::path folder;
    std::filesystem::path savedData;
    // These point to objects of the Loading scene without owning them. SetUp sets them anew, and
    // they must not be used once Main has taken that scene's place.
    Ui::Image* progress = nullptr;
    Engine::GameObject* connection = nullptr;
    Engine::GameObject* noData = nullptr;
    Loader* loader = nullptr;
};

TEST_F(LoaderTest, AnUnreachableNetworkShowsTheConnectionScreenWhateverTheResult) {
    // The framework has already run SetUp when the loop begins and runs TearDown again after it,
    // so both must stand two calls in a row.
    for (bool result : {true, false}) {
        SCOPED_TRACE(result);
        SetUp();
        Application::SetInternetReachability(NetworkReachability::NotReachable);
        StartClock();
        RaiseDataAssigned(result);
        Frames(20);
        EXPECT_TRUE(connection->ActiveSelf());
        EXPECT_FALSE(noData->ActiveSelf());
        EXPECT_EQ(loader->CurrentState(), Loader::State::ConnectionScreen);
        // Even a true result gets no further than the connection screen: no load has begun and no
        // services have started.
        EXPECT_FALSE(loader->AsyncLoad().IsValid());
        EXPECT_FALSE(Services::OnlineServices::IsInitialized());
        // Another answer changes nothing (the network coming back is what resumes start-up, below).
        Engine::LogCapture log;
        RaiseDataAssigned(true);
        Frames(20);
        EXPECT_FALSE(MainSceneLoaded());
        EXPECT_TRUE(connection->ActiveSelf());
        TearDown();
    }
}

TEST_F(LoaderTest, TheNetworkComingBackGoesOnWithTheResultThatArrived) {
    for (bool result : {true, false}) {
        SCOPED_TRACE(result);
        SetUp();
        Application::SetInternetReachability(NetworkReachability::NotReachable);
        StartClock();
        Engine::LogCapture log;
        // Raised once, while offline. The loader has to remember the result, because nothing
        // raises it again when the network returns.
        RaiseDataAssigned(result);
        Frames(70); // the clock's checks keep answering "unreachable"
        ASSERT_EQ(loader->CurrentState(), Loader::State::ConnectionScreen);
        ASSERT_TRUE(connection->ActiveSelf());

        Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        Frames(70);
        EXPECT_EQ(log.Count(LogLevel::Info, "Network reachable again: start-up goes on"), 1u);
        // After a true result the views are gone with the Loading scene, so this branch looks at
        // the new scene and the services instead.
        if (result) {
            EXPECT_TRUE(MainSceneLoaded());
            EXPECT_TRUE(Services::OnlineServices::IsInitialized());
        } else {
            EXPECT_EQ(loader->CurrentState(), Loader::State::NoDataView);
            EXPECT_TRUE(noData->ActiveSelf());
            EXPECT_FALSE(connection->ActiveSelf());
        }
        TearDown();
    }
}

TEST_F(LoaderTest, NoDataShowsTheNoDataView) {
    Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    StartClock();
    RaiseDataAssigned(false);
    Frames(20);
    EXPECT_TRUE(noData->ActiveSelf());
    EXPECT_FALSE(connection->ActiveSelf());
    EXPECT_EQ(loader->CurrentState(), Loader::State::NoDataView);
    EXPECT_FALSE(MainSceneLoaded());
    EXPECT_FLOAT_EQ(progress->FillAmount(), 0.25f);
}

TEST_F(LoaderTest, SuccessWaitsForTheClockStartsOnlineServicesAndLoadsTheMainSceneWithItsProgress) {
    Engine::LogCapture log;
    // Here the result arrives before there is a clock, the reverse of the other tests, which makes
    // the waiting state visible.
    RaiseDataAssigned(true);
    Frames(10);
    // No clock answer yet: nothing else has started, and the bar is untouched.
    EXPECT_EQ(loader->CurrentState(), Loader::State::WaitingForClock);
    EXPECT_FALSE(Services::OnlineServices::IsInitialized());
    EXPECT_FALSE(loader->AsyncLoad().IsValid());
    EXPECT_FLOAT_EQ(progress->FillAmount(), 0.25f);

    StartClock();
    const int savedLoadFrames = Engine::SceneManager::AsyncLoadFrames();
    // Spreads the load over several frames, so that the bar passes through more than one value.
    Engine::SceneManager::SetAsyncLoadFrames(6);
    // Each frame's Update shows the progress the load had when the frame began.
    std::vector<float> fills;
    // Stops once Main is up, because progress belongs to the scene being replaced, and gives up
    // after 30 frames, about one second.
    for (int i = 0; i < 30 && !MainSceneLoaded(); ++i) {
        // Both values are read before the step. In the frame that begins the load, loading is
        // therefore still false and the bar must stay at 0.25.
        const bool loading = loader->AsyncLoad().IsValid();
        const float before = loader->AsyncLoad().Progress();
        FrameLoop::Step(1.0 / 30.0);
        if (!MainSceneLoaded() && loading) {
            EXPECT_FLOAT_EQ(progress->FillAmount(), before);
            fills.push_back(progress->FillAmount());
        } else if (!MainSceneLoaded()) {
            EXPECT_FLOAT_EQ(progress->FillAmount(), 0.25f);
        }
    }
    // Put back before the checks: the setting is static, and a failed ASSERT would leave the
    // function early.
    Engine::SceneManager::SetAsyncLoadFrames(savedLoadFrames);
    EXPECT_TRUE(MainSceneLoaded());
    EXPECT_TRUE(Services::OnlineServices::IsInitialized());
    EXPECT_EQ(Services::OnlineServices::EnvironmentName(), "production");
    // Comparing the first fill with the last needs at least two of them.
    ASSERT_GE(fills.size(), 2u);
    EXPECT_LT(fills.front(), fills.back());
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
    for (const char* stage : {"Start-up data assigned: true", "Game clock ready",
                              "Starting online services in environment production", "Loading scene Main"}) {
        EXPECT_TRUE(log.Contains(LogLevel::Info, stage)) << stage;
    }
}

// Both kinds of failure must look the same from outside: Main loads all the same, and the log and
// the crash report carry one and the same message.
TEST_F(LoaderTest, AFailedOnlineServicesStartIsReportedAndStartUpGoesOn) {
    const Testing::ExpectedErrors expectedErrors;
    for (auto failure :
         {Services::OnlineServices::Failure::ThrowOnStart, Services::OnlineServices::Failure::FailOperation}) {
        SCOPED_TRACE(static_cast<int>(failure));
        SetUp();
        // Has to follow SetUp, which resets process state and creates a new loader.
        Services::OnlineServices::SetFailureForTests(failure, "no service here");
        loader->SetEnvironment("staging");
        Engine::LogCapture log;
        StartClock();
        RaiseDataAssigned(true);
        Frames(30);
        EXPECT_TRUE(MainSceneLoaded());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Online services failed to initialize: no service here"));

        std::ifstream reports(Services::CrashReporting::ReportsFile());
        std::string line;
        // The reports file holds one JSON object per line. The second getline further down has to
        // fail, since one failure makes one report.
        ASSERT_TRUE(std::getline(reports, line));
        const auto report = nlohmann::json::parse(line);
        EXPECT_EQ(report["kind"], "non-fatal");
        EXPECT_EQ(report["message"], "Online services failed to initialize: no service here");
        EXPECT_TRUE(report["time"].is_string());
        EXPECT_FALSE(std::getline(reports, line));
        TearDown();
    }
}

} // namespace

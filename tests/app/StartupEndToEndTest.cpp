#include "app/AppOptions.h"
#include "app/ParluneApp.h"
#include "foundation/save/SaveManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "tests/common/ExpectedErrors.h"
#include "tests/common/TestFolder.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Engine::LogLevel;
using Parlune::App::AppOptions;

class StartupEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        Parlune::App::ParluneApp::ResetProcessState();
        folder = _tempFolder / "data";
        savedData = Engine::Application::PersistentDataPath();
        // Start-up ends at the connection screen without a network; the test machine may have none.
        ::setenv("PARLUNE_NET_REACHABILITY", "reachable", 1);
    }
    void TearDown() override {
        ::unsetenv("PARLUNE_NET_REACHABILITY");
        Parlune::App::ParluneApp::ResetProcessState();
        Engine::Application::SetPersistentDataPath(savedData);
    }

    int Run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "parlune");
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        return Parlune::App::RunParlune(static_cast<int>(argv.size()), argv.data());
    }

    Testing::TestFolder _tempFolder{"e2e"};
    std::filesystem::path folder;
    std::filesystem::path savedData;
};

TEST_F(StartupEndToEndTest, HeadlessBootsIntoTheMainSceneWithTheSampleRosterAndQuitsWithASave) {
    Engine::LogCapture log;
    ASSERT_EQ(Run({"--headless", "--fast", "--exit-after", "5", "--data-dir", folder.string()}), 0);

    // Every stage, in order.
    const std::vector<std::string> stages = {"Parlune started headless",
                                             "Loading scene started",
                                             "Remote configuration result: DEFAULT",
                                             "Roster assembled with 7 characters",
                                             "Start-up data assigned: true",
                                             "Game clock ready",
                                             "Starting online services in environment production",
                                             "Online services started in environment production",
                                             "Loading scene Main",
                                             "Main scene loaded",
                                             "Exit time reached after 5.0 s of game time",
                                             "Saved",
                                             "Parlune stopped"};
    const auto entries = log.Entries();
    size_t next = 0;
    for (const auto& entry : entries) {
        if (next < stages.size() && entry.level == LogLevel::Info && entry.message == stages[next]) {
            ++next;
        }
    }
    EXPECT_EQ(next, stages.size()) << "missing or out of order: " << (next < stages.size() ? stages[next] : "");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "removed because"));

    // The quit saved the play time into the data folder: the game time since the main scene's tracker started,
    // a few frames short of the 5 s.
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "Application"));
    EXPECT_FALSE(std::filesystem::exists(folder / "crash-reports.jsonl"));
    Engine::Application::SetPersistentDataPath(folder);
    const float played = Parlune::Core::SaveManager::Load<float>("TotalPlayTime", "Application");
    EXPECT_GT(played, 4.0f);
    EXPECT_LE(played, 5.0f);
}

TEST_F(StartupEndToEndTest, AContentFolderWithoutCatalogueEndsWithAnError) {
    const Testing::ExpectedErrors expectedErrors;
    Engine::LogCapture log;
    EXPECT_EQ(Run({"--headless", "--fast", "--exit-after", "1", "--data-dir", folder.string(), "--content-dir",
                   (folder / "nothing").string()}),
              1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has no readable catalogue.json"));
}

TEST(AppOptionsTest, TheCommandLineIsReadOrRefusedWithAReason) {
    std::string error;
    const auto options = AppOptions::Parse({"--headless", "--exit-after", "2.5", "--fast", "--data-dir", "d",
                                            "--content-dir", "c", "--settings", "s.json"},
                                           error);
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_TRUE(options->Headless);
    EXPECT_TRUE(options->Fast);
    EXPECT_DOUBLE_EQ(*options->ExitAfterSeconds, 2.5);
    EXPECT_EQ(options->DataDir, "d");
    EXPECT_EQ(options->ContentDir, "c");
    EXPECT_EQ(options->SettingsFile, "s.json");

    const auto defaults = AppOptions::Parse({}, error);
    ASSERT_TRUE(defaults.has_value());
    EXPECT_FALSE(defaults->ExitAfterSeconds.has_value());
    EXPECT_TRUE(defaults->DataDir.empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(defaults->ContentDir / "catalogue.json"));
    EXPECT_TRUE(std::filesystem::is_regular_file(defaults->SettingsFile));

    const std::vector<std::pair<std::vector<std::string>, std::string>> refused = {
        {{"--exit-after"}, "--exit-after needs a value"},
        {{"--exit-after", "soon"}, "--exit-after needs a number of seconds, not 'soon'"},
        {{"--exit-after", "-1"}, "--exit-after needs a number of seconds, not '-1'"},
        {{"--exit-after", "5s"}, "--exit-after needs a number of seconds, not '5s'"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--window"}, "unknown option --window"},
    };
    for (const auto& [arguments, reason] : refused) {
        error.clear();
        EXPECT_FALSE(AppOptions::Parse(arguments, error).has_value()) << reason;
        EXPECT_EQ(error, reason);
    }
}

} // namespace

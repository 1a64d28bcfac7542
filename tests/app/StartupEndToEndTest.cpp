/*
 * Boots the whole game without a window and judges it by what it leaves behind: log lines, exit
 * code, saved files and the described UI. Some tests hand a command line to RunParlune. The
 * offline test and the two-boot test drive ParluneApp themselves: Boot, then a wait for requests
 * before each Step, then Shutdown. The process-wide state is reset around these runs, because log,
 * settings, clocks and saves are reached through statics. BootOnce reduces a run to a BootRecord,
 * in which paths, keys and times that must differ are replaced, so two boots can be compared for
 * equality.
 */
#include "app/AppOptions.h"
#include "app/ParluneApp.h"
#include "foundation/save/SaveManager.h"
#include "foundation/timers/TimeManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Settings.h"
#include "platform/save/SaveCipher.h"
#include "platform/save/SaveStore.h"
#include "platform/services/LocalTimeEndpoint.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/common/ExpectedErrors.h"
#include "tests/common/TestFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Engine::LogLevel;
using Parlune::App::AppOptions;

// Gives each test a freshly reset process, a data folder path of its own and a network that
// reports itself reachable. A test that needs another network state overrides the environment
// variable after SetUp.
class StartupEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ProcessState::ResetAll();
        // Only the path is made here, not the folder, so a test can tell from its absence that a
        // refused start wrote nothing.
        folder = _tempFolder / "data";
        savedData = Engine::Application::PersistentDataPath();
        // Start-up ends at the connection screen without a network; the test machine may have none.
        ::setenv("PARLUNE_NET_REACHABILITY", "reachable", 1);
    }
    void TearDown() override {
        ::unsetenv("PARLUNE_NET_REACHABILITY");
        Engine::ProcessState::ResetAll();
        // A test may point the process at its own folder to read a save back, so the path found in
        // SetUp is restored for whatever runs next.
        Engine::Application::SetPersistentDataPath(savedData);
    }

    // Calls the game's entry point the way main would and returns its exit code. The pointers in
    // argv aim into the strings of the local `arguments`, so the program name has to be inserted
    // before they are collected: a later insert would shift or reallocate the strings under them.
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
    // Matches the stages as an ordered subsequence: other entries may lie between them, and `next`
    // moves only when the awaited message turns up. If "Game clock ready" were logged before
    // "Start-up data assigned: true", it would be passed over while `next` is 4, `next` would stop
    // at 5, and the failure would name the clock.
    size_t next = 0;
    for (const auto& entry : entries) {
        if (next < stages.size() && entry.Level == LogLevel::Info && entry.Message == stages[next]) {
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
    // The path is set before the load, so that the play time is looked for in the folder this run
    // saved to.
    Engine::Application::SetPersistentDataPath(folder);
    const float played = Parlune::Core::SaveManager::Load<float>("TotalPlayTime", "Application");
    EXPECT_GT(played, 4.0f);
    EXPECT_LE(played, 5.0f);
}

// The content folder is a path that nothing creates. Parsing the options accepts it, and the
// missing catalogue is what makes the run end with exit code 1.
TEST_F(StartupEndToEndTest, AContentFolderWithoutCatalogueEndsWithAnError) {
    const Testing::ExpectedErrors expectedErrors;
    Engine::LogCapture log;
    EXPECT_EQ(Run({"--headless", "--fast", "--exit-after", "1", "--data-dir", folder.string(), "--content-dir",
                   (folder / "nothing").string()}),
              1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has no readable catalogue.json"));
}

// A setting of the wrong type or out of range stops the start, before anything is written.
TEST_F(StartupEndToEndTest, ASettingOutOfItsRangeStopsTheStartWithTheReason) {
    const Testing::ExpectedErrors expectedErrors;
    // 1e308 still fits in a double, whose largest value is about 1.8e308, so the JSON parses and
    // the refusal has to come from the range check.
    _tempFolder.Write("settings.json", R"({"save": {"passPhrase": "p"}, "time": {"timeoutSeconds": 1e308}})");
    Engine::LogCapture log;
    EXPECT_EQ(Run({"--headless", "--fast", "--exit-after", "1", "--data-dir", folder.string(), "--settings",
                   (_tempFolder / "settings.json").string()}),
              1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"time.timeoutSeconds\" in the settings file is 1e+308"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Parlune cannot start"));
    EXPECT_FALSE(std::filesystem::exists(folder));
}

// A file where the data folder should be refuses every save: the run says what it lost and fails.
TEST_F(StartupEndToEndTest, AFinalSaveThatCannotBeWrittenFailsTheRun) {
    const Testing::ExpectedErrors expectedErrors;
    // An output stream creates a file but no directories, so the parent must exist first. The
    // temporary stream closes at the end of its statement, which puts the blocking file on disk
    // before the run begins.
    std::filesystem::create_directories(folder.parent_path());
    std::ofstream(folder) << "not a folder";
    Engine::LogCapture log;
    EXPECT_EQ(Run({"--headless", "--fast", "--exit-after", "2", "--data-dir", folder.string()}), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Not everything was saved: Application"));
    EXPECT_EQ(log.Count(LogLevel::Info, "Saved"), 0u);
}

// Steps the app by hand instead of calling Run, because the reachability has to change between two
// frames of the same boot.
TEST_F(StartupEndToEndTest, StartUpOfflineWaitsAtTheConnectionScreenAndGoesOnOnceTheNetworkIsBack) {
    ::setenv("PARLUNE_NET_REACHABILITY", "unreachable", 1);
    Engine::LogCapture log;
    std::string error;
    auto options = AppOptions::Parse({"--headless", "--fast", "--data-dir", folder.string()}, error);
    ASSERT_TRUE(options.has_value()) << error;
    Parlune::App::ParluneApp app(*options);
    ASSERT_TRUE(app.Boot());
    // Steps until the main scene starts or the frames run out, so a start-up that never resumes
    // fails an expectation instead of hanging. Waiting for requests before each step keeps fast
    // game time from outrunning their answers.
    const auto run = [&app](int frames) {
        for (int i = 0; i < frames && !app.MainSceneStarted(); ++i) {
            Parlune::App::ParluneApp::WaitForRequestsInFlight();
            app.Step(Parlune::App::ParluneApp::FAST_STEP_SECONDS);
        }
    };
    run(150); // five seconds offline
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Network unreachable: connection screen shown"));
    EXPECT_FALSE(app.MainSceneStarted());

    ::setenv("PARLUNE_NET_REACHABILITY", "reachable", 1);
    // An upper limit of ten seconds at the same step, since 150 steps make five; the loop ends as
    // soon as the main scene starts.
    run(300);
    EXPECT_TRUE(app.MainSceneStarted());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Network reachable again: start-up goes on"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    app.Shutdown();
}

// What one boot leaves to compare with another: the UI of its first frames, its log, its saved data.
struct BootRecord {
    // One entry per recorded step, each holding one line per object.
    std::vector<std::vector<std::string>> Frames;
    std::vector<std::string> Log;
    std::map<std::string, std::string> Files; // plain files by name; save files as "file/key" -> value JSON
};

// Replaces each occurrence of `from` and resumes the search behind the inserted text, so a `to`
// that contains `from` is not replaced again: "aba" with "a" to "aa" gives "aabaa". `from` must
// not be empty, as an empty text matches at every position and the loop would not end.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Every object of the loaded scenes, depth first: its name, whether it shows, its rectangle and its text.
void Describe(const Engine::GameObject& object, const std::string& parent, std::vector<std::string>& out) {
    std::ostringstream line;
    // A line reads like "Main/Panel/Title on [0,0,200,40] 'Hello'": the path starts with the
    // scene's name, and the rectangle and text appear only where the object has those components.
    // Inactive objects are listed too, marked "off", so a difference in hidden UI also shows.
    line << parent << "/" << object.Name() << (object.ActiveInHierarchy() ? " on" : " off");
    if (const auto* rect = object.GetComponent<Ui::RectTransform>()) {
        const Ui::Rect r = rect->GetRect();
        line << " [" << r.X << "," << r.Y << "," << r.Width << "," << r.Height << "]";
    }
    if (const auto* text = object.GetComponent<Ui::Text>()) {
        line << " '" << text->GetText() << "'";
    }
    out.push_back(line.str());
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        Describe(object.Child(i), parent + "/" + object.Name(), out);
    }
}

// Runs one boot of three seconds of game time into `data` and returns its record. The reset comes
// first, so that the boot starts without the state of the one before, and the clocks are pinned
// before Boot can read them.
BootRecord BootOnce(const std::filesystem::path& data) {
    BootRecord record;
    Engine::ProcessState::ResetAll();
    // Both runs on one game time: the deck lock saves the moment each new profile was first shown.
    const Engine::DateTime pinned{2026, 3, 5, 12, 0, 0};
    Parlune::Timers::TimeManager::SetDeviceClockForTests([pinned] { return pinned; });
    Services::LocalTimeEndpoint::SetClockForTests([pinned] { return pinned; });
    Engine::LogCapture log;
    std::string error;
    auto options = AppOptions::Parse({"--headless", "--fast", "--exit-after", "3", "--data-dir", data.string()}, error);
    EXPECT_TRUE(options.has_value()) << error;
    {
        // The inner scope destroys the app before the log and the files are read, so the record
        // also holds what its shutdown and destruction leave there.
        Parlune::App::ParluneApp app(*options);
        EXPECT_TRUE(app.Boot());
        while (!Engine::FrameLoop::StopRequested()) {
            // Without this wait the frame in which an answer arrives would depend on real time,
            // and the frames of two boots could differ.
            Parlune::App::ParluneApp::WaitForRequestsInFlight();
            app.Step(Parlune::App::ParluneApp::FAST_STEP_SECONDS);
            // Only the first 40 steps are described, a little over a second of game time; the loop
            // still runs on to the requested exit.
            if (record.Frames.size() < 40) {
                std::vector<std::string> frame;
                for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes()) {
                    for (Engine::GameObject* root : scene->RootGameObjects()) {
                        Describe(*root, scene->Name(), frame);
                    }
                }
                record.Frames.push_back(std::move(frame));
            }
        }
        app.Shutdown();
    }
    for (const auto& entry : log.Entries()) {
        record.Log.push_back(std::string(Engine::Log::LevelName(entry.Level)) + " " +
                             Replaced(entry.Message, data.string(), "<data>"));
    }
    // The boot was given no --settings option, so the default file supplies the pass phrase needed
    // to open the saves it wrote.
    const auto settings = Engine::Settings::FromFile(AppOptions::DefaultSettingsFile());
    Save::SaveStore store(data, settings.GetString("save.passPhrase", ""));
    for (const std::string& file : store.FolderFiles()) {
        std::ifstream in(data / file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Only the game's save files go through the store: it would set any other file aside as damaged.
        if (file == "receipt.key") {
            // Each data folder draws its own random key: two boots share only its shape.
            record.Files[file] = "<a key of " + std::to_string(text.str().size()) + " characters>";
            continue;
        }
        if (!Save::SaveCipher::ReadHeader(text.str())) {
            // The stand-ins stamp each record with the wall clock, which two boots cannot share.
            static const std::regex WALL_CLOCK(R"("time":"[^"]*")");
            // The pattern stops at the next quote, so only the time is masked and the rest of the
            // record is still compared: {"time":"12:00","event":"x"} becomes
            // {"time":"<time>","event":"x"}.
            record.Files[file] =
                std::regex_replace(Replaced(text.str(), data.string(), "<data>"), WALL_CLOCK, R"("time":"<time>")");
            continue;
        }
        // Saves are compared by decoded value, one entry per key, so a mismatch names the key.
        // Each key comes from the store's own list, which is why the result of Find is
        // dereferenced without a check.
        for (const std::string& key : store.Keys(file)) {
            record.Files[file + "/" + key] = store.Find(file, key)->ToJson().dump();
        }
    }
    return record;
}

// Each boot gets its own empty folder, so both are first launches and a difference can only come
// from state the process kept.
TEST_F(StartupEndToEndTest, ASecondBootInTheSameProcessStartsLikeTheFirst) {
    const BootRecord first = BootOnce(folder / "first");
    const BootRecord second = BootOnce(folder / "second");
    ASSERT_FALSE(first.Frames.empty());
    // The sizes must match before the loop, which indexes both lists by the first one's length.
    // Comparing frame by frame makes a failure name the frame where the boots part.
    ASSERT_EQ(first.Frames.size(), second.Frames.size());
    for (size_t i = 0; i < first.Frames.size(); ++i) {
        EXPECT_EQ(first.Frames[i], second.Frames[i]) << "frame " << i;
    }
    EXPECT_EQ(first.Log, second.Log);
    EXPECT_FALSE(first.Files.empty());
    EXPECT_EQ(first.Files, second.Files);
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

    // With no arguments the time limit and data folder stay unset, while the content folder and
    // settings file default to ones that exist.
    const auto defaults = AppOptions::Parse({}, error);
    ASSERT_TRUE(defaults.has_value());
    EXPECT_FALSE(defaults->ExitAfterSeconds.has_value());
    EXPECT_TRUE(defaults->DataDir.empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(defaults->ContentDir / "catalogue.json"));
    EXPECT_TRUE(std::filesystem::is_regular_file(defaults->SettingsFile));

    // The bad numbers cover different cases: "soon" is no number, "-1" is one but negative, and
    // "5s" starts with a valid number, so the parser must consume the whole text.
    const std::vector<std::pair<std::vector<std::string>, std::string>> refused = {
        {{"--exit-after"}, "--exit-after needs a value"},
        {{"--exit-after", "soon"}, "--exit-after needs a number of seconds, not 'soon'"},
        {{"--exit-after", "-1"}, "--exit-after needs a number of seconds, not '-1'"},
        {{"--exit-after", "5s"}, "--exit-after needs a number of seconds, not '5s'"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--window"}, "unknown option --window"},
    };
    for (const auto& [arguments, reason] : refused) {
        // Cleared for each row, so a reason left over from the row before cannot satisfy the
        // comparison.
        error.clear();
        EXPECT_FALSE(AppOptions::Parse(arguments, error).has_value()) << reason;
        EXPECT_EQ(error, reason);
    }
}

} // namespace

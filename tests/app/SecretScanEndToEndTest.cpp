#include "app/AppOptions.h"
#include "conversations/chat/ChatButton.h"
#include "economy/ads/IAdsService.h"
#include "economy/gems/GemData.h"
#include "economy/purchases/Purchaser.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/services/ads/AdsMediation.h"
#include "platform/services/purchases/PurchasingService.h"
#include "tests/app/AppHarness.h"
#include "tests/app/OwnHomeFolders.h"
#include "tests/common/SecretScanner.h"
#include "tests/common/TestFolder.h"
#ifdef PARLUNE_DEVTOOLS
#include "tests/e2e/KillWhileSaving.h"
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Engine::Settings;
using Testing::SecretScanner;

// A marker in place of a secret, fitting its rule so that the game starts with it: the rule's length and
// alphabet where it has them, else a text whose JSON, URL and base64 forms all differ from it.
std::string MarkerFor(const Settings::Rule& rule, size_t index) {
    if (rule.Length == 0) {
        return "Marker" + std::to_string(index) + " of/\"" + std::string(rule.Key) + "\"+&=";
    }
    std::mt19937 random(static_cast<uint32_t>(index * 7919 + rule.Length));
    std::string text;
    while (text.size() < rule.Length) {
        text.push_back(rule.Alphabet[std::uniform_int_distribution<size_t>(0, rule.Alphabet.size() - 1)(random)]);
    }
    return text;
}

// Sends stdout and stderr into a file while it lives (the process's own descriptors, so that whatever any part of
// the game prints is kept).
class CapturedOutput {
public:
    explicit CapturedOutput(const fs::path& file) {
        std::fflush(stdout);
        std::fflush(stderr);
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        for (const int stream : {1, 2}) {
            _saved.push_back(::dup(stream));
            ::dup2(fd, stream);
        }
        ::close(fd);
    }
    ~CapturedOutput() {
        std::fflush(stdout);
        std::fflush(stderr);
        for (const int stream : {1, 2}) {
            ::dup2(_saved[static_cast<size_t>(stream - 1)], stream);
            ::close(_saved[static_cast<size_t>(stream - 1)]);
        }
    }
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

private:
    std::vector<int> _saved;
};

// The game played with a marker in place of every secret: half of them in its settings file, half in
// environment overrides, every log level on.
class SecretScanEndToEndTest : public Testing::AppHarness {
protected:
    void SetUp() override {
        AppHarness::SetUp();
        options.Headless = true;
        _home.emplace(Folder() / "home");
        std::ifstream in(options.SettingsFile);
        nlohmann::json file = nlohmann::json::parse(in);
        size_t index = 0;
        for (const Settings::Rule& rule : Settings::Rules()) {
            if (!rule.Secret) {
                continue;
            }
            const std::string marker = MarkerFor(rule, index);
            _markers.push_back({std::string(rule.Key), marker});
            if (index++ % 2 == 0) {
                file[nlohmann::json::json_pointer("/" + Pointer(rule.Key))] = marker;
            } else {
                SetVariable(Settings::EnvironmentName(rule.Key), marker);
            }
        }
        SetVariable(Settings::EnvironmentName("analytics.statsLogLevel"), "Verbose");
        options.SettingsFile = Folder() / "settings.json";
        std::ofstream(options.SettingsFile) << file.dump(4);
    }
    void TearDown() override {
        AppHarness::TearDown();
        for (const std::string& variable : _variables) {
            ::unsetenv(variable.c_str());
        }
        _home.reset();
    }

    void SetVariable(const std::string& name, const std::string& value) {
        ::setenv(name.c_str(), value.c_str(), 1);
        _variables.push_back(name);
    }
    static std::string Pointer(std::string_view key) {
        std::string pointer(key);
        std::replace(pointer.begin(), pointer.end(), '.', '/');
        return pointer;
    }
    static bool Shows(std::string_view name) {
        const Engine::GameObject* object = FindNamed(name);
        return object != nullptr && object->ActiveInHierarchy();
    }

    // Start-up, a swipe into a match, a chat line, a purchase through the stand-in and an advert.
    void PlayTheRound() {
        ASSERT_TRUE(BootReturningPlayer("Robin"));
        for (const SecretScanner::Marker& marker : _markers) {
            ASSERT_EQ(Settings::Current().GetString(marker.Key, ""), marker.Text) << marker.Key << " is not in use";
        }
        ASSERT_TRUE(FramesUntil([] { return Parlune::Timers::TimeManager::IsInitialized(); }));
        ASSERT_TRUE(FramesUntil([] { return Parlune::Store::Purchaser::IsInitialized(); }));
        const int gems = app->Context().Gems->Count();
        Services::PurchasingService::Instance().QueueOutcome(Services::PaymentOutcome::Succeed);
        ASSERT_TRUE(Tap("BtnStore"));
        Frames(2);
        ASSERT_TRUE(Tap("BtnBuy_gems_100"));
        ASSERT_TRUE(FramesUntil([&] { return app->Context().Gems->Count() > gems; }, 60))
            << "the purchase was not granted";

        ASSERT_TRUE(Tap("BtnSelect"));
        ASSERT_TRUE(FramesUntil([] { return Shows("ActiveCard"); }));
        ASSERT_TRUE(Drag("ActiveCard", {500.0f, 0.0f}));
        const auto screen = [] { return Parlune::Screens::ScreenManager::Instance()->CurrentScreenId(); };
        ASSERT_TRUE(FramesUntil([&] { return screen() == Parlune::Screens::GameScreenId::Match; }, 120));
        ASSERT_TRUE(Tap("BtnMatch"));
        ASSERT_TRUE(FramesUntil([&] { return screen() == Parlune::Screens::GameScreenId::Chat; }, 30));
        std::vector<Parlune::UI::ChatButton*> answers;
        ASSERT_TRUE(FramesUntil([&] { return !(answers = OfferedAnswers()).empty(); }, 1800));
        ASSERT_TRUE(TapOn(answers.front()->GetGameObject()));
        Frames(30);

        auto* ads = Parlune::Core::ServiceLocator::GetService<Parlune::Advertisement::IAdsService>();
        ASSERT_NE(ads, nullptr);
        ASSERT_TRUE(FramesUntil([ads] { return ads->IsRewardedReady(); }));
        ads->ShowRewarded(Parlune::Advertisement::AdsRewardPlace::Store);
        ASSERT_TRUE(FramesUntil([] { return Services::AdsMediation::Instance().Showing().has_value(); }, 30));
        ASSERT_TRUE(FramesUntil([] { return !Services::AdsMediation::Instance().Showing().has_value(); }, 400));
        Frames(5);
        app.reset(); // the quit saves everything
    }

    // Every finding in these folders and files, and under the run's HOME and XDG folders.
    std::vector<SecretScanner::Finding> Scan(const std::vector<fs::path>& places) const {
        const SecretScanner scanner(_markers);
        std::vector<SecretScanner::Finding> findings;
        std::vector<fs::path> all = places;
        const std::vector<fs::path> home = _home->Folders();
        all.insert(all.end(), home.begin(), home.end());
        for (const fs::path& place : all) {
            const auto found = fs::is_directory(place) ? scanner.ScanFolder(place) : scanner.ScanFile(place);
            findings.insert(findings.end(), found.begin(), found.end());
        }
        return findings;
    }
    std::string Marker(std::string_view key) const {
        const auto found = std::find_if(_markers.begin(), _markers.end(), [&](const auto& m) { return m.Key == key; });
        return found != _markers.end() ? found->Text : std::string();
    }

    std::optional<Testing::OwnHomeFolders> _home;
    std::vector<SecretScanner::Marker> _markers;
    std::vector<std::string> _variables;
};

#ifdef PARLUNE_DEVTOOLS

// The built game beside this test's build folder.
fs::path GameExecutable() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "parlune";
}

// Runs the game as a process of its own with stdout and stderr into `output`; its exit code, or -1.
int RunGame(const std::vector<std::string>& arguments, const fs::path& output) {
    std::vector<std::string> all{GameExecutable().string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || ::waitpid(child, &status, 0) != child) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The whole run, each part a game process of its own with the markers in place of the secrets: the first
// minutes' play script as it stands, a start under a hostile remote configuration played on for a minute, and
// a cycle of kills while saving with its restarts. Nothing of any marker may be in what they wrote or printed.
TEST_F(SecretScanEndToEndTest, NoSecretAfterTheFullPlayAHostileStartAndKillsWhileSaving) {
    ASSERT_GE(_markers.size(), 10u) << "the secrets of the rules";
    const std::vector<std::string> settings{"--settings", options.SettingsFile.string()};
    auto with = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), settings.begin(), settings.end());
        return arguments;
    };
    const fs::path script = fs::path(PARLUNE_SOURCE_DIR) / "tests" / "e2e" / "first-five-minutes.play";
    EXPECT_EQ(RunGame(with({"--headless", "--play", script.string(), "--culture", "de-DE", "--data-dir",
                            (Folder() / "full").string()}),
                      Folder() / "full-output.txt"),
              0)
        << "the first minutes' script did not play through; see the output scanned below";

    const fs::path hostile = fs::path(PARLUNE_SOURCE_DIR) / "tests" / "app" / "hostile" / "invalid_body.json";
    std::ofstream(Folder() / "hostile-reply.json", std::ios::binary)
        << nlohmann::json::parse(std::ifstream(hostile)).at("rawBody").get<std::string>();
    SetVariable("PARLUNE_REMOTECONFIG_SOURCE", (Folder() / "hostile-reply.json").string());
    std::ofstream(Folder() / "minute.play") << "random 60 29\nquit\n";
    EXPECT_EQ(RunGame(with({"--headless", "--play", (Folder() / "minute.play").string(), "--data-dir",
                            (Folder() / "hostile").string()}),
                      Folder() / "hostile-output.txt"),
              0);
    ::unsetenv("PARLUNE_REMOTECONFIG_SOURCE");

    Testing::KillWhileSaving::Options kills;
    kills.Executable = GameExecutable();
    kills.Root = Folder() / "kills";
    kills.PassPhrase = Marker("save.passPhrase");
    kills.Kills = 4;
    kills.Seed = 17;
    kills.ExtraArguments = settings;
    kills.OwnHome = false;
    fs::create_directories(kills.Root);
    Testing::KillWhileSaving cycle(kills);
    EXPECT_TRUE(cycle.Run()) << cycle.Failure();

    const std::vector<SecretScanner::Finding> findings =
        Scan({Folder() / "full", Folder() / "full-output.txt", Folder() / "hostile", Folder() / "hostile-output.txt",
              cycle.DataFolder(), cycle.OutputFile()});
    EXPECT_TRUE(findings.empty()) << SecretScanner::Describe(findings);
    for (const char* output : {"full-output.txt", "hostile-output.txt"}) {
        std::stringstream printed;
        printed << std::ifstream(Folder() / output).rdbuf();
        EXPECT_NE(printed.str().find("Main scene loaded"), std::string::npos) << output << ": no main scene";
    }
    EXPECT_TRUE(fs::exists(Folder() / "full" / "Story.sav")) << "the first minutes saved no story";
    EXPECT_EQ(_home->FilesWritten(), std::vector<std::string>{}) << "written outside the data folder";

    // The control: the same scan finds a marker planted in one of the kill cycle's records.
    std::ofstream(cycle.DataFolder() / "purchases.jsonl", std::ios::app)
        << "{\"leak\":\"" << _markers.front().Text << "\"}\n";
    const auto planted = Scan({cycle.DataFolder()});
    ASSERT_FALSE(planted.empty());
    EXPECT_EQ(planted.front().Key, _markers.front().Key) << SecretScanner::Describe(planted);
}

#endif

TEST_F(SecretScanEndToEndTest, NoSecretReachesAFileTheLogOrTheOutput) {
    ASSERT_GE(_markers.size(), 10u) << "the secrets of the rules";
    Engine::LogCapture log(false);
    {
        CapturedOutput output(Folder() / "output.txt");
        PlayTheRound();
    }
    if (HasFatalFailure()) {
        // The failure was printed into the captured output; show it where the test's own output goes.
        std::ifstream printed(Folder() / "output.txt");
        std::cout << printed.rdbuf();
        return;
    }
    std::string lines;
    for (const Engine::LogEntry& entry : log.Entries()) {
        lines.append(entry.Message).append("\n");
    }
    const SecretScanner scanner(_markers);
    std::vector<SecretScanner::Finding> findings = scanner.ScanFolder(DataFolder());
    for (const fs::path& folder : _home->Folders()) {
        const auto found = scanner.ScanFolder(folder);
        findings.insert(findings.end(), found.begin(), found.end());
    }
    for (auto found : {scanner.ScanText(lines, "the log"), scanner.ScanFile(Folder() / "output.txt")}) {
        findings.insert(findings.end(), found.begin(), found.end());
    }
    EXPECT_TRUE(findings.empty()) << SecretScanner::Describe(findings);
    EXPECT_GT(fs::file_size(Folder() / "output.txt") + lines.size(), 0u) << "the run printed nothing to look at";
    EXPECT_EQ(_home->FilesWritten(), std::vector<std::string>{}) << "written outside the data folder";

    // The control: the same scan finds a marker once one is in a record.
    std::ofstream(DataFolder() / "analytics.jsonl", std::ios::app) << "{\"leak\":\"" << _markers.back().Text << "\"}\n";
    const auto planted = scanner.ScanFolder(DataFolder());
    ASSERT_FALSE(planted.empty());
    EXPECT_EQ(planted.front().Key, _markers.back().Key) << SecretScanner::Describe(planted);
}

// The control: a marker planted in a record, in each form it could take there, is found in that form.
TEST(SecretScannerTest, FindsAPlantedMarkerInEachOfItsForms) {
    const std::string marker = "Pass phrase/\"7&x";
    const struct {
        const char* Form;
        std::string Planted;
    } cases[] = {
        {"as written", marker},
        {"as written", "PASS PHRASE/\"7&X"},
        {"JSON-escaped", nlohmann::json(marker).dump()},
        {"URL-encoded", "Pass%20phrase%2F%227%26x"},
        {"URL-encoded", "pass+phrase%2f%227%26x"},
        {"base64", "UGFzcyBwaHJhc2UvIjcmeA=="},   // the marker alone
        {"base64", "eFBhc3MgcGhyYXNlLyI3Jnh4"},   // one byte into an encoded run
        {"base64", "eHhQYXNzIHBocmFzZS8iNyZ4eA"}, // two bytes in
        {"hex", "50617373207068726173652f22372678"},
    };
    Testing::TestFolder folder("scan");
    const SecretScanner scanner({{"save.passPhrase", marker}});
    for (const auto& c : cases) {
        folder.Write("data/records.jsonl", "{\"event\":\"start\"}\n{\"note\":\"" + c.Planted + "\"}\n");
        const auto findings = scanner.ScanFolder(folder.Path());
        ASSERT_FALSE(findings.empty()) << c.Form << ": " << c.Planted;
        EXPECT_TRUE(std::any_of(findings.begin(), findings.end(), [&](const auto& f) { return f.Form == c.Form; }))
            << c.Form << ": " << SecretScanner::Describe(findings);
        EXPECT_EQ(findings.front().Key, "save.passPhrase");
    }
    folder.Write("data/records.jsonl", "{\"event\":\"start\",\"note\":\"Pass phrase\"}\n");
    EXPECT_TRUE(scanner.ScanFolder(folder.Path()).empty()) << "a part of the marker is no finding";
}

} // namespace

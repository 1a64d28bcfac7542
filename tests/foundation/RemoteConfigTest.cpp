/*
 * Takes remote configuration from its start to its outcome and checks the values, the outcome and
 * the log lines. A test writes its sources with Remote and DefaultFile, then Run builds a new
 * service and component and steps frames until an outcome arrives. Tunable values come from the
 * fetched or cached key set, else from defaults, while the character list falls back to a file in
 * the content folder. The sources must be in place before Run, and the cache folder lasts through
 * a test, so one run can feed the next. The RemoteDataTest cases at the end skip all this and read
 * character lists straight from text.
 */
#include "foundation/remote/RemoteConfig.h"

#include "foundation/remote/RemoteConfigDefaults.h"
#include "foundation/services/ServiceLocator.h"
#include "platform/engine/Application.h"
#include "platform/engine/BoundedJson.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneManager.h"
#include "platform/net/HttpClient.h"
#include "platform/services/RemoteConfigService.h"
#include "tests/common/ExpectedErrors.h"
#include "tests/common/TestFolder.h"
#include "tests/net/LoopbackServer.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {

// A list nested `depth` levels deep, as text.
std::string Nested(int depth) {
    // Nested(3) gives [[[]]] and Nested(0) empty text. The depth must not be negative, as the cast
    // would turn it into a huge count.
    return std::string(size_t(depth), '[') + std::string(size_t(depth), ']');
}

using namespace std::chrono_literals;
using Engine::Application;
using Engine::BoundedJson;
using Engine::FrameLoop;
using Engine::LogLevel;
using nlohmann::json;
using Parlune::Remote::ConfigInitResult;
using Parlune::Remote::IRemoteConfig;
using Parlune::Remote::RemoteConfig;
using Parlune::Remote::RemoteConfigData;
using Parlune::Remote::RemoteConfigDefaults;

// The names differ between this list and the default one, so the first name in a result tells
// which source answered.
const char* const MIRA = R"([{"Name":"Mira","Id":2,"IsMatchable":true}])";
const char* const DEFAULT_LIST = R"([{"Name":"Lou","Id":1},{"Name":"Ada","Id":3}])";

// Each test has its own folder tree: remote.json is the source to fetch, data holds the cache, and
// content is where the default file is looked up.
class RemoteConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ProcessState::ResetAll();
        folder = _tempFolder.Path();
        std::filesystem::create_directories(folder / "content");
        // This path is shared by the whole process, so the old one is kept here and put back in
        // TearDown.
        savedStreamingAssets = Application::StreamingAssetsPath();
        Application::SetStreamingAssetsPath(folder / "content");
    }
    // The order matters. The component was given a plain pointer to the service, so the process
    // state is reset before the service is destroyed. The HTTP client is shut down and the main
    // queue drained while the service still exists, for callbacks still waiting there. The second
    // reset clears what those callbacks may have changed.
    void TearDown() override {
        Engine::ProcessState::ResetAll();
        Net::HttpClient::Shutdown();
        Engine::MainThreadQueue::Main().Drain();
        service.reset();
        Engine::ProcessState::ResetAll();
        Application::SetStreamingAssetsPath(savedStreamingAssets);
    }

    // The "remote" key set this run fetches (none: the fetch fails and the cache or the defaults answer).
    void Remote(const std::optional<json>& keySet) {
        // Removed first, so that a run without a key set does not find the file of an earlier one.
        std::filesystem::remove(folder / "remote.json");
        if (keySet) {
            // The temporary stream closes at the end of the statement, so the file is complete
            // before Run reads it.
            std::ofstream(folder / "remote.json") << keySet->dump();
        }
    }
    // No value leaves no file at all, while an empty string writes an empty file; the cases below
    // test both.
    void DefaultFile(const std::optional<std::string>& text) {
        std::filesystem::remove(folder / "content" / RemoteConfig::DEFAULT_NPC_CONFIG_FILENAME);
        if (text) {
            std::ofstream(folder / "content" / RemoteConfig::DEFAULT_NPC_CONFIG_FILENAME) << *text;
        }
    }

    // Starts remote configuration in a fresh loading scene and steps frames until its outcome is out.
    RemoteConfig& Run(std::function<void(RemoteConfig&)> wire = {}) {
        // The component returned by an earlier Run belongs to the state reset here, so a test
        // reads its values before it runs again.
        Engine::ProcessState::ResetAll();
        outcomes.clear();
        // A new service object over the same folders acts as a new session: it knows nothing of
        // the last run except what that run left in the cache file.
        service = std::make_unique<Services::RemoteConfigService>(Services::RemoteConfigService::Options{
            (folder / "remote.json").string(), folder / "data" / Services::RemoteConfigService::CACHE_FILENAME, 5s});
        Engine::Scene& scene = Engine::SceneManager::CreateScene("Loading");
        RemoteConfig& config = scene.CreateGameObject("RemoteConfig").AddComponent<RemoteConfig>();
        config.SetService(service.get());
        if (wire) {
            // Called before the first frame is stepped, so records or a time-out set here are in
            // place when the configuration starts.
            wire(config);
        }
        config.SubscribeOnConfigInitialized([this](ConfigInitResult result) { outcomes.push_back(result); });
        // The frames have zero length: the component gets its turn, but no game time passes.
        // EXPECT is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(NetTest::PumpUntil([&] {
            FrameLoop::Step(0.0);
            return !outcomes.empty();
        }));
        // Two more frames give a second outcome the chance to arrive. The tests compare with a
        // list of exactly one, so it would fail them.
        FrameLoop::Step(0.0);
        FrameLoop::Step(0.0);
        return config;
    }

    Testing::TestFolder _tempFolder{"remote"};
    std::filesystem::path folder;
    std::filesystem::path savedStreamingAssets;
    // Must outlive the component that points to it, hence the order in TearDown and at the start
    // of Run.
    std::unique_ptr<Services::RemoteConfigService> service;
    // Outcomes of the latest run only, in order of arrival; Run clears them.
    std::vector<ConfigInitResult> outcomes;
};

// The three runs build on each other: the first fills the cache, the second lives on it, and the
// third starts after it has been deleted. They cannot be reordered.
TEST_F(RemoteConfigTest, EachFetchOriginEndsInOneOutcome) {
    Engine::LogCapture log;
    DefaultFile(DEFAULT_LIST);

    // Fetched now.
    Remote(json{{"npc", json::parse(MIRA)}});
    RemoteConfig& fetched = Run();
    EXPECT_EQ(outcomes, std::vector{ConfigInitResult::REMOTE});
    EXPECT_EQ(fetched.ConfigData().RemoteData().Data.at(0).Name, "Mira");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "New settings loaded this session; update values accordingly."));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Npc list initialized"));
    EXPECT_EQ(Parlune::Core::ServiceLocator::GetService<IRemoteConfig>(), &fetched);

    // Not reachable this time, but cached by the run before: the list still counts as remote.
    log.Clear();
    // The default file still offers Lou and Ada, so reading Mira shows that the cache is asked
    // before that file.
    Remote(std::nullopt);
    RemoteConfig& cached = Run();
    EXPECT_EQ(outcomes, std::vector{ConfigInitResult::REMOTE});
    EXPECT_EQ(cached.ConfigData().RemoteData().Data.at(0).Name, "Mira");
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "No settings loaded this session; using cached values from a previous session."));

    // A first run without network: nothing fetched, nothing cached, the default file.
    log.Clear();
    // Deletes the cache. The remote file is still absent from the run before, which leaves the
    // default file as the only source of characters.
    std::filesystem::remove_all(folder / "data");
    RemoteConfig& first = Run();
    EXPECT_EQ(outcomes, std::vector{ConfigInitResult::DEFAULT});
    ASSERT_EQ(first.ConfigData().RemoteData().Data.size(), 2u);
    EXPECT_EQ(first.ConfigData().RemoteData().Data[1].Name, "Ada");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "No settings loaded this session; using default values."));
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "Can't initialize remote npc list. Application will use default data."));
}

TEST_F(RemoteConfigTest, TheCharacterListComesFromRemoteElseFromTheDefaultFile) {
    // Held for the whole test, as the cases with an unreadable default file log errors on purpose.
    const Testing::ExpectedErrors expectedErrors;
    const std::string remoteWarning = "Can't initialize remote npc list. Application will use default data.";
    const std::string fileError =
        "Failed to initialize config with message: Can't initialize default npc list. Application will halt.";
    // The two flags are independent. An empty or null remote list falls back without a warning,
    // while an absent or malformed one warns. In the same way a missing or empty file fails
    // without this error, and a file whose content cannot be read as a character list logs it.
    struct Case {
        const char* Name;
        std::optional<json> Npc; // the remote value; none: the key is absent
        std::optional<std::string> File;
        ConfigInitResult Outcome;
        std::string FirstName;
        bool RemoteWarns;
        bool FileErrs = false;
        const char* Reason = nullptr; // what the warning or the error says went wrong
    };
    // One bad element rejects its whole list. In "malformed element" Mira is fine, but Ada's Age
    // is text, so Mira is dropped too and the result starts with Lou from the file. The reason
    // counts characters from 1, so Ada is "Character 2".
    const Case cases[] = {
        {"remote list", json::parse(MIRA), DEFAULT_LIST, ConfigInitResult::REMOTE, "Mira", false},
        {"remote list stored as text", json(MIRA), std::nullopt, ConfigInitResult::REMOTE, "Mira", false},
        {"key absent", std::nullopt, DEFAULT_LIST, ConfigInitResult::DEFAULT, "Lou", true},
        {"empty list", json::array(), DEFAULT_LIST, ConfigInitResult::DEFAULT, "Lou", false},
        {"null list", json(nullptr), DEFAULT_LIST, ConfigInitResult::DEFAULT, "Lou", false},
        {"malformed element", json::parse(R"([{"Name":"Mira"},{"Name":"Ada","Age":"old"}])"), DEFAULT_LIST,
         ConfigInitResult::DEFAULT, "Lou", true, false, "Character 2 of the list: Age is not a whole number"},
        {"not JSON", json("[{"), DEFAULT_LIST, ConfigInitResult::DEFAULT, "Lou", true},
        {"file missing", json::array(), std::nullopt, ConfigInitResult::FAILED, "", false},
        {"file empty", json::array(), "", ConfigInitResult::FAILED, "", false},
        {"file malformed", std::nullopt, R"([{"Name":)", ConfigInitResult::FAILED, "", true, true},
        {"file not a list", json::array(), R"({"Name":"Lou"})", ConfigInitResult::FAILED, "", false, true},
        {"file with a malformed element", std::nullopt, R"([{"Name":"Lou","Gender":"tall"}])", ConfigInitResult::FAILED,
         "", true, true, "Character 1 of the list: Gender \"tall\" is not a gender"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        json keySet = json::object();
        // Without a value the key set is still written, as an empty object: the fetch succeeds and
        // only the key is absent.
        if (c.Npc) {
            keySet["npc"] = *c.Npc;
        }
        Remote(keySet);
        DefaultFile(c.File);
        // A new capture for each case, opened before Run, so the counts cover this run alone.
        Engine::LogCapture log;
        RemoteConfig& config = Run();
        EXPECT_EQ(outcomes, std::vector{c.Outcome});
        // Counted instead of searched for, so a line logged twice fails as well as one that is
        // missing.
        EXPECT_EQ(log.Count(LogLevel::Warning, remoteWarning), c.RemoteWarns ? 1u : 0u);
        EXPECT_EQ(log.Count(LogLevel::Error, fileError), c.FileErrs ? 1u : 0u);
        if (c.Reason != nullptr) {
            // The reason stands in the same message as the failure: in the error if the file is at
            // fault, else in the warning about the remote list.
            EXPECT_EQ(log.Count(c.FileErrs ? LogLevel::Error : LogLevel::Warning, c.Reason), 1u);
        }
        const auto& list = config.ConfigData().RemoteData().Data;
        if (c.Outcome == ConfigInitResult::FAILED) {
            // A failed run must not leave part of a list behind, nor announce one.
            EXPECT_TRUE(list.empty());
            EXPECT_FALSE(log.Contains(LogLevel::Info, "Npc list initialized"));
        } else {
            // Stops here if the list is empty, since the next line reads its first element.
            ASSERT_FALSE(list.empty());
            EXPECT_EQ(list[0].Name, c.FirstName);
        }
    }
}

TEST_F(RemoteConfigTest, ALateDefaultFileEndsInFailureAfterItsTimeOut) {
    NetTest::LoopbackServer content;
    content.Http().Get("/DefaultNpcConfig.json", [&](const httplib::Request&, httplib::Response& res) {
        // Blocks the handler, so the reply cannot arrive before the time-out.
        content.HeldReplies.Wait();
        res.set_content(DEFAULT_LIST, "application/json");
    });
    // The content folder may also be an address; the default file is then requested over HTTP from
    // the server above.
    Application::SetStreamingAssetsPath(content.Url(""));
    // An empty remote list is what sends the configuration to the default file.
    Remote(json{{"npc", json::array()}});
    Engine::LogCapture log;
    // Set through the callback because it has to be known before the request goes out. The usual
    // two seconds would only make the test slower.
    Run([](RemoteConfig& config) { config.SetDefaultNpcConfigTimeout(100ms); });
    EXPECT_EQ(outcomes, std::vector{ConfigInitResult::FAILED});
    // The request did reach the server, so the failure comes from waiting and not from a
    // connection that was never made.
    EXPECT_EQ(content.HeldReplies.Waiting(), 1);
}

// The default character file follows the content folder's rules: a link out of the folder, a FIFO (which
// would hang the start) or a folder in its place is refused with a warning naming the file, and the list
// cannot be initialised.
TEST_F(RemoteConfigTest, TheDefaultFileIsReadUnderTheContentFolderRules) {
    const auto file = folder / "content" / RemoteConfig::DEFAULT_NPC_CONFIG_FILENAME;
    // The list itself is valid, so only its place outside the content folder can be the reason to
    // refuse it.
    std::ofstream(folder / "elsewhere.json") << DEFAULT_LIST;
    // Plant puts the obstacle at the default file's path; Reason is text the warning must contain.
    struct Case {
        const char* Name;
        std::function<void()> Plant;
        const char* Reason;
    };
    const Case cases[] = {
        {"a link out of the folder", [&] { std::filesystem::create_symlink(folder / "elsewhere.json", file); },
         "resolves outside the content folder"},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "is not a regular file"},
        {"a folder", [&] { std::filesystem::create_directories(file); }, "is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Removes whatever the last case planted, be it link, FIFO or folder. A link is removed
        // without following it, so elsewhere.json survives.
        std::filesystem::remove_all(file);
        c.Plant();
        Remote(json{{"npc", json::array()}});
        Engine::LogCapture log;
        RemoteConfig& config = Run();
        EXPECT_EQ(outcomes, std::vector{ConfigInitResult::FAILED});
        EXPECT_TRUE(config.ConfigData().RemoteData().Data.empty());
        // The file's name and the reason are each expected in exactly one warning.
        EXPECT_EQ(log.Count(LogLevel::Warning, "DefaultNpcConfig.json"), 1u);
        EXPECT_EQ(log.Count(LogLevel::Warning, c.Reason), 1u);
    }
    std::filesystem::remove_all(file);
}

TEST_F(RemoteConfigTest, TheDefaultFileIsReadFromTheReadOnlyFolderWithinTwoSeconds) {
    // Needs no scene or service, because the request is only put together here and not sent.
    RemoteConfig config;
    const Net::HttpRequest request = config.DefaultNpcConfigRequest();
    EXPECT_EQ(request.Url, (folder / "content" / "DefaultNpcConfig.json").string());
    EXPECT_EQ(request.Timeout, 2s);
}

// Every key left out of the key set (the first run without network): every member keeps its starting value
// and each key that warns says so, in the order the keys are applied.
TEST_F(RemoteConfigTest, MissingKeysKeepTheirStartingValuesWithTheirWarnings) {
    Remote(std::nullopt);
    DefaultFile(DEFAULT_LIST);
    auto defaults = std::make_shared<RemoteConfigData>(RemoteConfigDefaults::DefaultsRecord());
    auto live = std::make_shared<RemoteConfigData>();
    // The values 41 to 44 differ from each other so that a mix-up would show. These four members
    // keep what the live record held, while the others compared below take the defaults record's
    // values at start.
    live->SetDatingAnswerPrice(41);
    live->SetDailyTimer(42);
    live->SetChapterTimer(43);
    live->SetChapterEndReward(44);
    live->SetAnswerPrice(999); // replaced by the defaults record's value at start
    Engine::LogCapture log;
    RemoteConfig& config = Run([&](RemoteConfig& c) { c.SetRecords(defaults, live); });

    std::vector<std::string> warnings;
    // The rfind with position 0 can match only at the start of the message, so it works as a test
    // for a prefix.
    for (const auto& entry : log.Entries()) {
        // The service's own line about the unreachable source is not one of the values' warnings.
        if (entry.Level == LogLevel::Warning && entry.Message.rfind("Remote configuration", 0) != 0) {
            warnings.push_back(entry.Message);
        }
    }
    // Compared as a whole, so order and spelling count, down to "default" against "defaults". Keys
    // not listed here, such as relation_up_reward, chat_typing and store_ads_banner, stay silent
    // when absent.
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "chapter_timer not fetched from remote. Using default value",
                            "daily_timer not fetched from remote. Using default value",
                            "daily_reward not fetched from remote. Using default value",
                            "chapter_end_reward not fetched from remote. Using default value",
                            "answer_price not fetched from remote. Using defaults value",
                            "extra_answer_price not fetched from remote. Using defaults value",
                            "dating_answer_price not fetched from remote. Using defaults value",
                            "photo_price not fetched from remote. Using defaults value",
                            "profile_price not fetched from remote. Using defaults value",
                            "default_secret_npc_timer not fetched from remote. Using default value",
                            "interstitial_start_chapter not fetched from remote. Using default value",
                            "Can't parse delivery_elements. Application will use default value",
                            "Can't initialize greeting_bonus. Application will use default value",
                            "Can't initialize remote npc list. Application will use default data.",
                        }));

    const auto& data = config.ConfigData();
    // The same object, not an equal copy: the configuration fills the record it was given.
    EXPECT_EQ(&data, live.get());
    EXPECT_EQ(data.DatingAnswerPrice(), 41);
    EXPECT_EQ(data.DailyTimer(), 42);
    EXPECT_EQ(data.ChapterTimer(), 43);
    EXPECT_EQ(data.ChapterEndReward(), 44);
    EXPECT_EQ(data.AnswerPrice(), defaults->AnswerPrice());
    EXPECT_EQ(data.ExtraAnswerPrice(), defaults->ExtraAnswerPrice());
    EXPECT_EQ(data.PhotoPrice(), defaults->PhotoPrice());
    EXPECT_EQ(data.ProfilePrice(), defaults->ProfilePrice());
    EXPECT_EQ(data.DailyReward(), defaults->DailyReward());
    EXPECT_EQ(data.GreetingBonus(), defaults->GreetingBonus());
    EXPECT_EQ(data.RelationUpReward(), defaults->RelationUpReward());
    EXPECT_EQ(data.InerstitialStartChapter(), defaults->InerstitialStartChapter());
    EXPECT_EQ(data.DefaultSecretNpcTimer(), defaults->DefaultSecretNpcTimer());
    EXPECT_EQ(data.ChatTypingData(), defaults->ChatTypingData());
    EXPECT_EQ(data.StoreAdsBanner(), defaults->StoreAdsBanner());
    EXPECT_EQ(data.DailyRewardList(), defaults->DailyRewardList());
    EXPECT_EQ(data.ChatMasterChallengeValues(), defaults->ChatMasterChallengeValues());
    EXPECT_EQ(data.SecretNpcTimerValues(), defaults->SecretNpcTimerValues());
    EXPECT_EQ(data.DeliveryElements(), defaults->DeliveryElements());
    // An absent key leaves the list empty. The built-in prices come in only for a value that
    // cannot be read, as the "cheap" case of the next test shows.
    EXPECT_TRUE(data.PhotoPrices().empty());
}

TEST_F(RemoteConfigTest, EachRemoteValueFollowsItsOwnRule) {
    DefaultFile(std::nullopt);
    const RemoteConfigData start = RemoteConfigDefaults::DefaultsRecord();
    // The reward cases below rely on seven entries: index 6 is the last one, and the object with
    // keys 0 to 7 has one too many.
    ASSERT_EQ(start.DailyRewardList().size(), 7u);
    using Check = std::function<void(const Parlune::Remote::IRemoteConfigData&)>;
    // Takes the list by value, so the defaults stay untouched. The list must not be empty.
    auto withFirst = [](std::vector<int> list, int first) {
        list[0] = first;
        return list;
    };
    // One key with one value, tried in a run of its own, so the same key may appear several times.
    struct Case {
        const char* Key;
        json Value;
        Check Verify;
        const char* Warning; // null: nothing may be logged for the key
    };
    // The rules differ from key to key. For answer_price, -5 and 2.5 are refused with a warning,
    // while chapter_timer accepts -5 and interstitial_start_chapter reads the text "4" as 4. A
    // zero keeps the default for both relation_up_reward and greeting_bonus, but only the second
    // warns.
    const Case cases[] = {
        {"answer_price", 12, [](auto& d) { EXPECT_EQ(d.AnswerPrice(), 12); }, nullptr},
        {"answer_price", -5, [&](auto& d) { EXPECT_EQ(d.AnswerPrice(), start.AnswerPrice()); },
         "answer_price not fetched from remote. Using defaults value"},
        {"answer_price", 2.5, [&](auto& d) { EXPECT_EQ(d.AnswerPrice(), start.AnswerPrice()); },
         "answer_price not fetched from remote. Using defaults value"},
        {"chapter_timer", -5, [](auto& d) { EXPECT_EQ(d.ChapterTimer(), -5); }, nullptr},
        {"interstitial_start_chapter", "4", [](auto& d) { EXPECT_EQ(d.InerstitialStartChapter(), 4); }, nullptr},
        {"relation_up_reward", 0, [&](auto& d) { EXPECT_EQ(d.RelationUpReward(), start.RelationUpReward()); }, nullptr},
        {"greeting_bonus", 0, [&](auto& d) { EXPECT_EQ(d.GreetingBonus(), start.GreetingBonus()); },
         "Can't initialize greeting_bonus. Application will use default value"},
        {"daily_reward_list",
         {{"0", 7}},
         [&](auto& d) { EXPECT_EQ(d.DailyRewardList(), withFirst(start.DailyRewardList(), 7)); },
         nullptr},
        {"daily_reward_list",
         {{"1", 7}},
         [&](auto& d) { EXPECT_EQ(d.DailyRewardList(), start.DailyRewardList()); },
         "Can't initialize daily_reward_list. Appliaction will use default value"},
        {"daily_reward_list",
         {{"0", 1}, {"1", 1}, {"2", 1}, {"3", 1}, {"4", 1}, {"5", 1}, {"6", 1}, {"7", 1}},
         [&](auto& d) { EXPECT_EQ(d.DailyRewardList(), start.DailyRewardList()); },
         "Can't initialize daily_reward_list. Appliaction will use default value"},
        {"daily_reward_list", "[5]", [&](auto& d) { EXPECT_EQ(d.DailyRewardList(), start.DailyRewardList()); },
         "Can't initialize daily_reward_list. Appliaction will use default value"},
        {"chat_master_challenge", R"({"0":3,"1":4})",
         [&](auto& d) {
             // Entries are replaced by index: keys 0 and 1 set the first two values to 3 and 4,
             // and the rest keep their defaults. The object arrives as text here and is parsed
             // first.
             auto expected = start.ChatMasterChallengeValues();
             expected[0] = 3;
             expected[1] = 4;
             EXPECT_EQ(d.ChatMasterChallengeValues(), expected);
         },
         nullptr},
        {"chat_master_challenge",
         {{"0", "x"}},
         [&](auto& d) { EXPECT_EQ(d.ChatMasterChallengeValues(), start.ChatMasterChallengeValues()); },
         "Can't initialize chat_master_challenge. Appliaction will use default value"},
        {"secret_npc_timer_values",
         {{"0", 60}, {"1", 120}},
         [](auto& d) {
             // The result is exactly the two values sent. The next case has index 1 without index
             // 0, which keeps the defaults and warns.
             EXPECT_EQ(d.SecretNpcTimerValues(), (std::vector<int>{60, 120}));
         },
         nullptr},
        {"secret_npc_timer_values",
         {{"1", 120}},
         [&](auto& d) { EXPECT_EQ(d.SecretNpcTimerValues(), start.SecretNpcTimerValues()); },
         "Can't initialize secret_npc_timer_values. Application will use default value"},
        {"store_ads_banner",
         {{"Time", 0}, {"GemCount", 5}},
         [&](auto& d) { EXPECT_EQ(d.StoreAdsBanner(), start.StoreAdsBanner()); },
         nullptr},
        {"store_ads_banner",
         {{"Time", 60}, {"GemCount", 5}},
         [](auto& d) {
             // Both fields are taken as sent. In the case before, a Time of 0 keeps the default
             // banner even though GemCount is 5, and does so without a warning.
             EXPECT_EQ(d.StoreAdsBanner(), (Parlune::Remote::RemoteTimeGem{60, 5}));
         },
         nullptr},
        {"store_ads_banner", "[1]", [&](auto& d) { EXPECT_EQ(d.StoreAdsBanner(), start.StoreAdsBanner()); },
         "Can't parse StoreAdsBanner. Application will use default value"},
        {"chat_typing",
         {{"delay", 0.25}, {"symbolsPerSecond", 30}},
         [](auto& d) {
             // Both numbers are exact as floats, so comparing for equality works. The next case
             // has a speed of 0 and keeps the defaults silently, delay included.
             EXPECT_EQ(d.ChatTypingData(), (Parlune::TypingData{0.25f, 30.0f}));
         },
         nullptr},
        {"chat_typing",
         {{"Delay", 2}, {"SymbolsPerSecond", 0}},
         [&](auto& d) { EXPECT_EQ(d.ChatTypingData(), start.ChatTypingData()); },
         nullptr},
        {"chat_typing", "fast", [&](auto& d) { EXPECT_EQ(d.ChatTypingData(), start.ChatTypingData()); },
         "Can't parse chat_typing. Application will use default value"},
        {"chat_typing", R"({"delay":0.25,"symbolsPerSecond":30,"deep":)" + Nested(BoundedJson::MAX_DEPTH) + "}",
         [&](auto& d) { EXPECT_EQ(d.ChatTypingData(), start.ChatTypingData()); },
         "Can't parse chat_typing. Application will use default value"},
        {"chat_master_challenge", Nested(100'000),
         [&](auto& d) { EXPECT_EQ(d.ChatMasterChallengeValues(), start.ChatMasterChallengeValues()); },
         "Can't initialize chat_master_challenge. Appliaction will use default value"},
        {"delivery_elements", json::parse(R"([{"Id":3,"Price":5,"Time":60}])"),
         [](auto& d) {
             // The fields come out in the order Id, Price, Time. An empty list is a value in its
             // own right and clears the elements, whereas null keeps the defaults and warns.
             EXPECT_EQ(d.DeliveryElements(), (std::vector<DeliveryElement>{{3, 5, 60}}));
         },
         nullptr},
        {"delivery_elements", json::array(), [](auto& d) { EXPECT_TRUE(d.DeliveryElements().empty()); }, nullptr},
        {"delivery_elements", nullptr, [&](auto& d) { EXPECT_EQ(d.DeliveryElements(), start.DeliveryElements()); },
         "Can't parse delivery_elements. Application will use default value"},
        {"photo_prices", R"({"02":10,"01":20})",
         [](auto& d) {
             // The order of the text is kept, with 02 before 01. That is why the value is given as
             // text: a json object would have sorted its keys before the configuration saw them.
             EXPECT_EQ(d.PhotoPrices(), (Parlune::Remote::PhotoPriceList{{"02", 10}, {"01", 20}}));
         },
         nullptr},
        {"photo_prices", "cheap",
         [](auto& d) {
             const auto& prices = d.PhotoPrices();
             // Stops here on a wrong size, because the checks below read fixed positions.
             ASSERT_EQ(prices.size(), 15u);
             EXPECT_EQ(prices.front(), (std::pair<std::string, int>{"01", 300}));
             EXPECT_EQ(prices[4], (std::pair<std::string, int>{"05", 550}));
             EXPECT_EQ(prices.back(), (std::pair<std::string, int>{"15", 350}));
         },
         "Can't parse PhotoPrices. Using default value"},
    };
    // In the chat_typing case with "deep", the object adds one level around MAX_DEPTH lists, which
    // makes one too many. Its delay and speed are the same usable ones as before, so only the
    // depth can be the reason for the warning.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + " = " + c.Value.dump());
        // Every other key is set to a usable value, so the only line about a tunable is this key's.
        json keySet = {{"npc", json::parse(MIRA)},
                       {"chapter_timer", 1},
                       {"daily_timer", 1},
                       {"daily_reward", 1},
                       {"chapter_end_reward", 1},
                       {"answer_price", 1},
                       {"extra_answer_price", 1},
                       {"dating_answer_price", 1},
                       {"photo_price", 1},
                       {"profile_price", 1},
                       {"default_secret_npc_timer", 1},
                       {"interstitial_start_chapter", 1},
                       {"delivery_elements", json::array()},
                       {"greeting_bonus", 1}};
        // Comes after the base set, so it replaces the usable value there or adds a key the set
        // does not have.
        keySet[c.Key] = c.Value;
        Remote(keySet);
        Engine::LogCapture log;
        RemoteConfig& config = Run();
        // An unusable tunable does not change the outcome, which here follows the character list,
        // and that list is always usable.
        EXPECT_EQ(outcomes, std::vector{ConfigInitResult::REMOTE});
        c.Verify(config.ConfigData());
        // Counts warnings of any text. One in total that also contains the expected line means
        // that nothing else warned.
        size_t warnings = log.Count(LogLevel::Warning);
        EXPECT_EQ(warnings, c.Warning ? 1u : 0u);
        if (c.Warning) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, c.Warning));
        }
    }
}

TEST(RemoteDataTest, TheShippedDefaultListReads) {
    std::ifstream in(std::filesystem::path(PARLUNE_SOURCE_DIR) / "content" / RemoteConfig::DEFAULT_NPC_CONFIG_FILENAME);
    // Without this check a missing file would show up as empty text and a parse error, which hides
    // the cause.
    ASSERT_TRUE(in.good());
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto data = Parlune::Remote::RemoteData::FromListJson(text);
    EXPECT_FALSE(data.Data.empty());
}

// Field names match in any letter case, unknown fields are skipped, a null description is
// accepted, and fields left out keep their starting values.
TEST(RemoteDataTest, ReadsCharactersLikeTheRemoteServiceWritesThem) {
    const auto data = Parlune::Remote::RemoteData::FromListJson(R"([
        {"age": 24, "ID": 7, "description": "Likes rain.", "NAME": "Noor", "isMatchable": true,
         "HashTags": "rain,,books ", "timers": [10, 20], "isSecret": false, "gender": "female",
         "photoPrices": {"02": 40, "01": 30}, "unknown": {"x": 1}},
        {"Name": "Ilo", "Gender": 2, "Description": null},
        {}
    ])");
    ASSERT_EQ(data.Data.size(), 3u);
    const auto& noor = data.Data[0];
    EXPECT_EQ(noor.Age, 24);
    EXPECT_EQ(noor.Id, 7);
    EXPECT_EQ(noor.Description, "Likes rain.");
    EXPECT_EQ(noor.Name, "Noor");
    EXPECT_TRUE(noor.IsMatchable);
    // Kept as sent, with the empty middle tag and the trailing space.
    EXPECT_EQ(noor.HashTags, "rain,,books ");
    EXPECT_EQ(noor.Timers, (std::vector<int>{10, 20}));
    EXPECT_EQ(noor.Gender, Parlune::Types::Gender::Female);
    // A map, so the order of the text is not kept here, unlike in the photo_prices tunable.
    EXPECT_EQ(noor.PhotoPrices, (std::map<std::string, int>{{"01", 30}, {"02", 40}}));
    // Gender may be a number as well as a word: 2 reads as Unknown, while 5 is refused below.
    EXPECT_EQ(data.Data[1].Gender, Parlune::Types::Gender::Unknown);
    EXPECT_TRUE(data.Data[1].Timers.empty()); // no timers of its own: the chapter timer applies
    // An empty object is a valid character, equal to a newly made record.
    EXPECT_EQ(data.Data[2], Parlune::Remote::RemoteNpcData{});

    // Written back and read again, a record is the same.
    const auto again = Parlune::Remote::RemoteData::FromListJson(data.ToJson()["Data"].dump());
    // ToJson puts the list under "Data" and FromListJson wants the bare list, so only that part
    // was passed back.
    EXPECT_EQ(again, data);

    // In turn: an object instead of a list, empty text, an element that is no object, a gender out
    // of range, timers given as text, and a fractional id.
    for (const char* bad : {"{}", "", "[1]", R"([{"Gender":5}])", R"([{"Timers":"10"}])", R"([{"Id":1.5}])"}) {
        EXPECT_THROW(Parlune::Remote::RemoteData::FromListJson(bad), std::runtime_error) << bad;
    }
    // A list nested past the limit is refused before it is read.
    for (int depth : {BoundedJson::MAX_DEPTH + 1, 100'000}) {
        try {
            // The outer pair counts as a level, hence the minus one: a depth of 3 gives [ + [[]] +
            // ], which is three levels.
            Parlune::Remote::RemoteData::FromListJson("[" + Nested(depth - 1) + "]");
            ADD_FAILURE() << depth << " levels read";
        } catch (const std::runtime_error& e) {
            // The text is checked because other faults throw the same type. A list whose element
            // is another list could be refused for that alone, and only the message shows that the
            // depth was the reason.
            EXPECT_NE(std::string(e.what()).find("nested deeper than"), std::string::npos) << e.what();
        }
    }
}

} // namespace

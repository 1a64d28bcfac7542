#include "app/AppOptions.h"
#include "foundation/timers/TimeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/save/SaveStore.h"
#include "tests/app/AppHarness.h"
#include "tests/app/OwnHomeFolders.h"
#include "tests/common/ExpectedErrors.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The remote values the game reads, as the loading scene's remote configuration names them. A bad
// "relation_up_reward" keeps its default without a word, as the game's rule for it has it, so it is given with the
// others but never expected in a warning.
const std::vector<std::string> NUMBER_KEYS = {"chapter_timer",
                                              "daily_timer",
                                              "daily_reward",
                                              "chapter_end_reward",
                                              "answer_price",
                                              "extra_answer_price",
                                              "dating_answer_price",
                                              "photo_price",
                                              "profile_price",
                                              "default_secret_npc_timer",
                                              "interstitial_start_chapter",
                                              "greeting_bonus"};
const std::string UNWARNED_KEY = "relation_up_reward";
const std::vector<std::string> LIST_KEYS = {"daily_reward_list",
                                            "chat_master_challenge",
                                            "secret_npc_timer_values",
                                            "photo_prices",
                                            "store_ads_banner",
                                            "delivery_elements",
                                            "chat_typing",
                                            "npc"};

// The cases: one file each in tests/app/hostile, read as
//   "about"     what the case is;
//   "body"      the key set served (any JSON), or "rawBody", the reply's text as it stands;
//   "everyKey"  a value given to every key the game reads (added to the body);
//   "npcSample" the character list: the sample list's characters in turn, each with these members put over
//               its own ("$only" replaces the whole character); with "keepSample" the sample list follows
//               them unchanged, so that the game has characters to play with whatever becomes of these;
//   "named"     the keys (or words) each named by a warning or error line ("@numbers" and "@lists" stand for
//               the groups above), matched without regard to case or underscores, as the game's messages spell
//               them;
//   "errors"    the error lines the case expects.
// Large values are written as tokens that the test expands in the reply's text: "@digits:N" (a number of N
// digits), "@text:N" (N letters), "@nest:N" (lists N deep), "@tags:N" (N hashtags) and @badutf8 (bytes that are
// no UTF-8).
fs::path CaseFolder() {
    return fs::path(PARLUNE_SOURCE_DIR) / "tests" / "app" / "hostile";
}

std::vector<std::string> CaseNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(CaseFolder())) {
        if (entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Expand(const std::string& text) {
    static const std::regex TOKEN(R"x("@(digits|text|nest|tags):(\d+)")x");
    std::string out;
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), TOKEN), end; it != end; ++it) {
        out.append(last, (*it)[0].first);
        const std::string kind = (*it)[1];
        const size_t count = std::stoul((*it)[2]);
        if (kind == "digits") {
            out.append(count, '9');
        } else if (kind == "text") {
            out.append("\"").append(count, 'x').append("\"");
        } else if (kind == "nest") {
            out.append(count, '[').append(count, ']');
        } else {
            out.append("\"");
            for (size_t i = 0; i < count; ++i) {
                out.append(i == 0 ? "" : ",").append("tag").append(std::to_string(i));
            }
            out.append("\"");
        }
        last = (*it)[0].second;
    }
    out.append(last, text.cend());
    for (size_t at; (at = out.find("@badutf8")) != std::string::npos;) {
        out.replace(at, 8, "\xC3\x28\xFF");
    }
    return out;
}

nlohmann::json SampleCharacters() {
    return nlohmann::json::parse(ReadText(Parlune::App::AppOptions::DefaultContentDir() / "DefaultNpcConfig.json"));
}

// The reply the stand-in serves for the case.
std::string Reply(const nlohmann::json& spec) {
    if (spec.contains("rawBody")) {
        return Expand(spec["rawBody"].get<std::string>());
    }
    nlohmann::json body = spec.value("body", nlohmann::json::object());
    if (spec.contains("everyKey")) {
        for (const auto* keys : {&NUMBER_KEYS, &LIST_KEYS}) {
            for (const std::string& key : *keys) {
                body[key] = spec["everyKey"];
            }
        }
        body[UNWARNED_KEY] = spec["everyKey"];
    }
    if (spec.contains("npcSample")) {
        const nlohmann::json sample = SampleCharacters();
        nlohmann::json list = nlohmann::json::array();
        for (size_t i = 0; i < spec["npcSample"].size(); ++i) {
            const nlohmann::json& over = spec["npcSample"][i];
            nlohmann::json character = sample[i % sample.size()];
            if (over.contains("$only")) {
                character = over["$only"];
            } else {
                character.update(over);
            }
            if (spec.value("keepSample", false)) {
                character["Id"] = 100 + i; // the sample characters below keep their own ids
            }
            list.push_back(character);
        }
        if (spec.value("keepSample", false)) {
            list.insert(list.end(), sample.begin(), sample.end());
        }
        body["npc"] = list;
    }
    return Expand(body.dump());
}

std::vector<std::string> NamedKeys(const nlohmann::json& spec) {
    std::vector<std::string> keys;
    for (const std::string& named : spec.value("named", std::vector<std::string>{})) {
        const std::vector<std::string>* group = named == "@numbers" ? &NUMBER_KEYS
                                                : named == "@lists" ? &LIST_KEYS
                                                                    : nullptr;
        if (group != nullptr) {
            keys.insert(keys.end(), group->begin(), group->end());
        } else {
            keys.push_back(named);
        }
    }
    return keys;
}

// "chat_typing" and "ChatTyping" alike: lower case, no underscores.
std::string Folded(std::string_view text) {
    std::string folded;
    for (const char c : text) {
        if (c != '_') {
            folded.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    return folded;
}

class HostileConfigTest : public Testing::AppHarness, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        AppHarness::SetUp();
        options.Headless = true;
        _home.emplace(Folder() / "home");
    }
    void TearDown() override {
        AppHarness::TearDown();
        _home.reset();
        ::unsetenv("PARLUNE_REMOTECONFIG_SOURCE");
    }

    // Start-up into the main scene (or the no-data view), then a minute of random play.
    void PlayAMinute(uint32_t seed) {
        ASSERT_TRUE(Boot());
        SavePlayerName("Robin");
        SaveGreetingTaken();
        const auto noData = [] {
            const Engine::GameObject* view = FindNamed("NoDataView");
            return view != nullptr && view->ActiveInHierarchy();
        };
        ASSERT_TRUE(FramesUntil([&] { return app->MainSceneStarted() || noData(); }))
            << "neither the main scene nor the no-data view";
        if (app->MainSceneStarted()) {
            ASSERT_TRUE(FramesUntil([] { return Parlune::Timers::TimeManager::IsInitialized(); }));
        }
        ASSERT_TRUE(PlayRandomly(seed, 60.0));
    }

    // Each save file of the data folder reads back whole, and no file was set aside as unreadable.
    void ExpectEverySaveFileReads() {
        const Engine::Settings settings = Engine::Settings::FromFile(options.SettingsFile);
        Save::SaveStore store(DataFolder(), settings.GetString("save.passPhrase", ""));
        for (const std::string& name : store.FolderFiles()) {
            EXPECT_EQ(name.find(Save::SaveFolder::ASIDE_INFIX), std::string::npos) << name << " was set aside";
            if (ReadText(DataFolder() / name).starts_with("PLSV")) {
                EXPECT_TRUE(store.FileExists(name)) << name << " does not read back";
            }
        }
    }

    std::optional<Testing::OwnHomeFolders> _home;
};

TEST_P(HostileConfigTest, PlaysThroughAndLeavesAFolderTheNextStartPlaysOn) {
    const nlohmann::json spec = nlohmann::json::parse(ReadText(CaseFolder() / (GetParam() + ".json")));
    const fs::path source = Folder() / "remote-config.json";
    std::ofstream(source, std::ios::binary) << Reply(spec);
    ::setenv("PARLUNE_REMOTECONFIG_SOURCE", source.c_str(), 1);

    Engine::LogCapture log;
    {
        Testing::ExpectedErrors errors(spec.value("errors", std::vector<std::string>{}));
        PlayAMinute(static_cast<uint32_t>(std::hash<std::string>{}(GetParam())));
        if (HasFatalFailure()) {
            return;
        }
    }
    const std::vector<Engine::LogEntry> lines = log.Entries();
    for (const std::string& key : NamedKeys(spec)) {
        const bool named = std::any_of(lines.begin(), lines.end(), [&](const Engine::LogEntry& entry) {
            return entry.Level != Engine::LogLevel::Info &&
                   Folded(entry.Message).find(Folded(key)) != std::string::npos;
        });
        EXPECT_TRUE(named) << "no warning names the bad value of \"" << key << "\"";
    }
    app.reset(); // saves, as a player's quit does
    ExpectEverySaveFileReads();
    EXPECT_EQ(_home->FilesWritten(), std::vector<std::string>{}) << "written outside the data folder";
    for (const auto& entry : fs::recursive_directory_iterator(Folder())) {
        const fs::path relative = fs::relative(entry.path(), Folder());
        const std::string top = relative.begin()->string();
        EXPECT_TRUE(entry.is_directory() || top == "data" || relative == source.filename())
            << relative << " was written outside the data folder";
    }

    // The sample key set served to the next start on the same folder.
    const fs::path sample = Parlune::App::AppOptions::DefaultContentDir() / "RemoteConfig.json";
    ::setenv("PARLUNE_REMOTECONFIG_SOURCE", sample.c_str(), 1);
    ASSERT_TRUE(Reboot());
    ASSERT_TRUE(FramesUntilTheMainSceneStarts());
    ASSERT_TRUE(FramesUntil([] { return Parlune::Timers::TimeManager::IsInitialized(); }));
    EXPECT_TRUE(PlayRandomly(1, 10.0));
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileConfigTest, ::testing::ValuesIn(CaseNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace

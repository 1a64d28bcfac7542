/*
 * Runs play scripts against the assembled game and checks what they show, save and report when a
 * step fails; it is compiled only with PARLUNE_DEVTOOLS defined. Two tests boot the harness's own
 * app and hand the script text to the fixture's Play, which parses it and drives that app. The
 * other two write the script to a file and start a whole run through PlayRun::Play, then judge it
 * by the dumps and the decrypted saves it leaves. Those whole runs are fenced by
 * ProcessState::ResetAll, since they share this test's process.
 */
#ifdef PARLUNE_DEVTOOLS

#include "devtools/play/PlayDriver.h"

#include "app/PlayRun.h"
#include "devtools/play/PlayScript.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Settings.h"
#include "platform/save/SaveCipher.h"
#include "platform/save/SaveStore.h"
#include "tests/app/AppHarness.h"
#include "tests/common/ExpectedErrors.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

// A file that cannot be opened reads as an empty string rather than an error, so a caller has to
// check for expected text before comparing two results.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class PlayDriverTest : public Testing::AppHarness {
protected:
    // Plays the script on the booted game; false with the driver's failure in `failure`.
    bool Play(const std::string& text, std::string& failure) {
        // Parsing comes first: a script that does not parse returns here with the parser's
        // message, before a host or driver exists.
        std::string error;
        const auto script = Parlune::Tools::PlayScript::Parse(text, error);
        if (!script) {
            failure = error;
            return false;
        }
        host = std::make_unique<Parlune::App::PlayRun>(*app, false);
        Parlune::Tools::PlayDriver::Options play;
        // Shots land below the test's own folder, so "shot deck" is looked for as shots/deck.png
        // and shots/deck.json.
        play.ShotFolder = Folder() / "shots";
        driver = std::make_unique<Parlune::Tools::PlayDriver>(*host, play);
        // The clock goes in before the first step, so that the whole script runs on it.
        driver->InstallClock();
        const bool played = driver->Play(*script);
        failure = driver->Failure();
        return played;
    }

    // Declared before the driver, so it is destroyed after it: the driver is built on *host.
    std::unique_ptr<Parlune::App::PlayRun> host;
    std::unique_ptr<Parlune::Tools::PlayDriver> driver;
};

TEST_F(PlayDriverTest, PlaysTheCardDeckAndWritesTheShotAndItsDump) {
    ASSERT_TRUE(BootReturningPlayer("Robin"));
    std::string failure;
    // The expected balance is read from the booted game while the text is put together, before the
    // first step runs, so the check fits whatever count the boot gave.
    ASSERT_TRUE(Play("expect screen Select\n"
                     "expect balance " +
                         std::to_string(app->Context().Gems->Count()) +
                         "\n"
                         "until BtnLike shown 5\n"
                         "shot deck\n"
                         "tap BtnStore\n"
                         "wait 1\n"
                         "expect screen Store\n",
                     failure))
        << failure;
    EXPECT_TRUE(Testing::Picture(Folder() / "shots" / "deck.png").Loaded());
    std::ifstream dump(Folder() / "shots" / "deck.json");
    // Parsing throws on a missing or broken dump, which fails the test here.
    const nlohmann::json document = nlohmann::json::parse(dump);
    bool likeReached = false;
    for (const nlohmann::json& element : document["elements"]) {
        const std::string path = element["path"];
        // The leading slash makes this match the whole last part of the path, wherever its parents
        // lie. Once true, the flag stays true for the remaining elements.
        likeReached = likeReached || (path.ends_with("/BtnLike") && element["reached"] == true);
    }
    EXPECT_TRUE(likeReached);
}

// The welcome popup covers the deck: a tap on the like button is caught, never driven around, and the failure
// names the step's line and what lies on top.
TEST_F(PlayDriverTest, ATapOnACoveredElementFailsNamingTheCover) {
    // Boot and a saved name are used in place of BootReturningPlayer, because the popup has to
    // come up: only the name is stored, not a taken greeting.
    ASSERT_TRUE(Boot());
    SavePlayerName("Robin");
    ASSERT_TRUE(FramesUntilTheMainSceneStarts());
    std::string failure;
    const bool played = [&] {
        // The script's comment counts as a line: until is 1, wait 2, the remark 3 and the tap 4.
        // The lambda ends the scope of the expected error before the results are checked.
        Testing::ExpectedErrors expected({"Play failed at line 4"});
        return Play("until WelcomePopup/UiRoot shown 5\nwait 1\n# the deck behind it\ntap BtnLike\n", failure);
    }();
    EXPECT_FALSE(played);
    EXPECT_TRUE(failure.starts_with("line 4 (tap BtnLike): the tap on ")) << failure;
    EXPECT_NE(failure.find("reaches "), std::string::npos) << failure;
    EXPECT_NE(failure.find("WelcomePopup"), std::string::npos) << failure;
    EXPECT_NE(failure.find("which covers it"), std::string::npos) << failure;
}

// A new player's first minute played twice, each time from a fresh data folder in a process of its own state:
// the driver's clock and seeds make the two runs alike, in what the screen showed and in what was saved.
TEST_F(PlayDriverTest, TwoHeadlessRunsOfOneScriptShowAndSaveTheSame) {
    const std::filesystem::path script = Folder() / "first-minute.play";
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // run reads it.
    std::ofstream(script) << "until OnBoardingBtnSkip shown\n"
                             "wait 1\n"
                             "tap OnBoardingBtnSkip\n"
                             "tap OnBoardingBtnSkip\n"
                             "until InputName shown\n"
                             "tap InputName\n"
                             "type \"Robin\"\n"
                             "tap BtnConfirm\n"
                             "wait 1\n"
                             "expect screen Avatar\n"
                             "tap Avatar3\n"
                             "tap BtnAvatarConfirm\n"
                             "wait 1\n"
                             "expect screen Select popup WelcomePopup\n"
                             "until WelcomePopup/UiRoot shown\n"
                             "wait 1\n"
                             "shot welcome\n"
                             "tap WelcomePopup/UiRoot/Content/BtnCollect\n"
                             "wait 2\n"
                             "drag ActiveCard 400 0\n"
                             "wait 3\n"
                             "shot swiped\n"
                             "quit\n";
    options.Headless = true;
    options.Screenshot.clear();
    options.PlayScript = script;
    // What one run leaves behind: the dumps of its two shots and its saves, keyed by file and
    // entry.
    struct Run {
        std::string Welcome;
        std::string Swiped;
        std::map<std::string, std::string> Saves;
    };
    // Works on a copy of the options, so the runs differ just in their folders: "first" saves to
    // first and shoots to first-shots. State is reset before the run, so nothing carries over from
    // the boot or the earlier run, and again after it.
    auto play = [&](const std::string& name) {
        Engine::ProcessState::ResetAll();
        Parlune::App::AppOptions run = options;
        run.DataDir = Folder() / name;
        run.ShotFolder = Folder() / (name + "-shots");
        EXPECT_EQ(Parlune::App::PlayRun::Play(run), 0) << name;
        Engine::ProcessState::ResetAll();
        return Run{Contents(run.ShotFolder / "welcome.json"), Contents(run.ShotFolder / "swiped.json"),
                   Testing::AppHarness::DecryptedSaves(run.DataDir)};
    };
    const Run first = play("first");
    const Run second = play("second");
    // This also proves that the welcome dump was written; two missing ones would both read as
    // empty and compare equal.
    ASSERT_NE(first.Welcome.find("Robin"), std::string::npos) << "the welcome popup greets the player by name";
    EXPECT_EQ(first.Welcome, second.Welcome);
    EXPECT_EQ(first.Swiped, second.Swiped);
    // A missing entry makes at() throw, so the test fails instead of comparing nothing.
    EXPECT_EQ(first.Saves.at("PlayerData.sav/PlayerName"), R"({"type":"text","value":"Robin"})");
    EXPECT_EQ(first.Saves.at("NpcSet.sav/UniqueNpcShown"), R"({"type":"int","value":2})") << "the swipe took";
    EXPECT_EQ(first.Saves, second.Saves);
}

// The random player from a fresh data folder: it finds its way through the first screens (consent, the
// onboarding, a name typed, the avatar) to the cards and plays on to its quit, which saves everything.
TEST_F(PlayDriverTest, TheRandomPlayerFindsItsWayFromAFreshStart) {
    const std::filesystem::path script = Folder() / "random.play";
    std::ofstream(script) << "random 240 9\nquit\n";
    options.Headless = true;
    options.Screenshot.clear();
    options.PlayScript = script;
    options.DataDir = Folder() / "data";
    Engine::ProcessState::ResetAll();
    EXPECT_EQ(Parlune::App::PlayRun::Play(options), 0);
    Engine::ProcessState::ResetAll();
    const std::map<std::string, std::string> saves = DecryptedSaves(options.DataDir);
    // Checked first because at() throws on a missing key. The name is then searched for inside the
    // entry, which wraps it in a type and a value.
    ASSERT_TRUE(saves.contains("PlayerData.sav/PlayerName"));
    EXPECT_NE(saves.at("PlayerData.sav/PlayerName").find("Robin"), std::string::npos);
}

} // namespace

#endif

#ifdef PARLUNE_DEVTOOLS

#include "devtools/play/PlayDriver.h"

#include "app/PlayRun.h"
#include "devtools/play/PlayScript.h"
#include "tests/app/AppHarness.h"
#include "tests/common/ExpectedErrors.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

class PlayDriverTest : public Testing::AppHarness {
protected:
    // Plays the script on the booted game; false with the driver's failure in `failure`.
    bool Play(const std::string& text, std::string& failure) {
        std::string error;
        const auto script = Parlune::Tools::PlayScript::Parse(text, error);
        if (!script) {
            failure = error;
            return false;
        }
        host = std::make_unique<Parlune::App::PlayRun>(*app, false);
        Parlune::Tools::PlayDriver::Options play;
        play.ShotFolder = Folder() / "shots";
        driver = std::make_unique<Parlune::Tools::PlayDriver>(*host, play);
        driver->InstallClock();
        const bool played = driver->Play(*script);
        failure = driver->Failure();
        return played;
    }

    std::unique_ptr<Parlune::App::PlayRun> host;
    std::unique_ptr<Parlune::Tools::PlayDriver> driver;
};

TEST_F(PlayDriverTest, PlaysTheCardDeckAndWritesTheShotAndItsDump) {
    ASSERT_TRUE(BootReturningPlayer("Robin"));
    std::string failure;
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
    const nlohmann::json document = nlohmann::json::parse(dump);
    bool likeReached = false;
    for (const nlohmann::json& element : document["elements"]) {
        const std::string path = element["path"];
        likeReached = likeReached || (path.ends_with("/BtnLike") && element["reached"] == true);
    }
    EXPECT_TRUE(likeReached);
}

// The welcome popup covers the deck: a tap on the like button is caught, never driven around, and the failure
// names the step's line and what lies on top.
TEST_F(PlayDriverTest, ATapOnACoveredElementFailsNamingTheCover) {
    ASSERT_TRUE(Boot());
    SavePlayerName("Robin");
    ASSERT_TRUE(FramesUntilTheMainSceneStarts());
    std::string failure;
    const bool played = [&] {
        Testing::ExpectedErrors expected({"Play failed at line 4"});
        return Play("until WelcomePopup/UiRoot shown 5\nwait 1\n# the deck behind it\ntap BtnLike\n", failure);
    }();
    EXPECT_FALSE(played);
    EXPECT_TRUE(failure.starts_with("line 4 (tap BtnLike): the tap on ")) << failure;
    EXPECT_NE(failure.find("reaches "), std::string::npos) << failure;
    EXPECT_NE(failure.find("WelcomePopup"), std::string::npos) << failure;
    EXPECT_NE(failure.find("which covers it"), std::string::npos) << failure;
}

} // namespace

#endif

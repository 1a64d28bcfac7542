#ifdef PARLUNE_DEVTOOLS

#include "app/PlayRun.h"
#include "foundation/remote/RemoteConfigDefaults.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/Settings.h"
#include "platform/save/SaveStore.h"
#include "tests/app/AppHarness.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

namespace {

// The play script of a new player's first minutes (tests/e2e/first-five-minutes.play), played off screen from a
// fresh data folder with the sample content and the culture asked for consent; then the shots it took and the
// saves it left are checked. The script's own steps check the screens as it goes; this test checks what a person
// would look at in the pictures and the dumps, and the gem account against the values the game runs on (the built-in
// ones: nothing is fetched).
class FirstFiveMinutesTest : public Testing::AppHarness {
protected:
    static std::filesystem::path Script() {
        return std::filesystem::path(PARLUNE_SOURCE_DIR) / "tests" / "e2e" / "first-five-minutes.play";
    }

    nlohmann::json Dump(const std::string& shot) const {
        std::ifstream in(Folder() / "shots" / (shot + ".json"));
        return nlohmann::json::parse(in, nullptr, false);
    }
    // The shot's element whose path ends with `path`; null when there is none.
    nlohmann::json Element(const std::string& shot, const std::string& path) const {
        const nlohmann::json dump = Dump(shot);
        for (const nlohmann::json& element : dump["elements"]) {
            const std::string full = element["path"];
            if (full == path || full.ends_with("/" + path)) {
                return element;
            }
        }
        return nullptr;
    }
    // A picture that shows something: more than a handful of colours.
    static bool ShowsSomething(const Testing::Picture& picture) {
        std::set<uint32_t> colours;
        for (int y = 0; y < picture.Height(); y += 16) {
            for (int x = 0; x < picture.Width(); x += 16) {
                colours.insert(picture.At(x, y));
            }
        }
        return colours.size() > 8;
    }
};

TEST_F(FirstFiveMinutesTest, ANewPlayerIsAskedForConsentMeetsTheCompanionsAndMatchesMira) {
    options.Culture = "de-DE";
    options.Offscreen = true;
    options.Screenshot.clear();
    options.PlayScript = Script();
    options.ShotFolder = Folder() / "shots";
    ASSERT_EQ(Parlune::App::PlayRun::Play(options), 0) << "the script's failing step is in the log above";
    Engine::ProcessState::ResetAll();

    for (const char* shot : {"consent", "companion-question", "companion-pick", "welcome", "cards", "match", "chat"}) {
        SCOPED_TRACE(shot);
        const Testing::Picture picture(Folder() / "shots" / (std::string(shot) + ".png"));
        ASSERT_TRUE(picture.Loaded());
        EXPECT_TRUE(ShowsSomething(picture));
        ASSERT_TRUE(Dump(shot).contains("elements"));
    }
    // The consent question covers the onboarding: its answer is reached, the skip below it is not.
    EXPECT_EQ(Element("consent", "BtnAgree")["reached"], true);
    EXPECT_EQ(Element("consent", "OnBoardingBtnSkip")["reached"], false);
    // The companion question, then the man's companion in the picture.
    EXPECT_EQ(Element("companion-question", "OnBoardingNpcSprite")["sprite"], "VelnaWave");
    EXPECT_EQ(Element("companion-pick", "OnBoardingNpcSprite")["sprite"], "HappyTorvo");
    // The welcome popup greets by name with the greeting bonus of the values the game runs on.
    const Parlune::Remote::RemoteConfigData config = Parlune::Remote::RemoteConfigDefaults::LiveRecord();
    EXPECT_EQ(Element("welcome", "WelcomePopup/UiRoot/Content/TxtHeader")["text"], "Welcome, Robin!");
    EXPECT_EQ(Element("welcome", "WelcomePopup/UiRoot/Content/RewardRow/TexCount")["text"],
              std::to_string(config.GreetingBonus()));
    EXPECT_EQ(Element("welcome", "WelcomePopup/UiRoot/Content/BtnCollect")["reached"], true);
    // Mira in front, reached; the match shows her avatar, no close button, and its button reached.
    EXPECT_EQ(Element("cards", "Deck/ActiveCard/TxtName")["reached"], true);
    EXPECT_EQ(Element("match", "MatchScreen/MatchCard/ImgMatch")["sprite"], "Mira-Sollen");
    EXPECT_TRUE(Element("match", "MatchScreen/BtnClose").is_null());
    EXPECT_EQ(Element("match", "MatchScreen/BtnMatch")["reached"], true);
    EXPECT_EQ(Element("chat", "ChatHeader/TxtName")["text"], "Mira Sollen");

    // On disk: the profile, the greeting taken once, the consent given.
    const auto settings = Engine::Settings::FromFile(Parlune::App::AppOptions::DefaultSettingsFile());
    Save::SaveStore store(DataFolder(), settings.GetString("save.passPhrase", ""));
    EXPECT_EQ(store.Get<std::string>("PlayerData.sav", "PlayerName"), "Robin");
    EXPECT_EQ(store.Get<int>("PlayerData.sav", "AvatarId"), 3);
    EXPECT_EQ(store.Get<bool>("PlayerData.sav", "GreetingGemsCollected"), true);
    EXPECT_EQ(store.Get<int>("PlayerData.sav", "GemCount"), config.GreetingBonus())
        << "a fresh wallet plus the greeting";
    EXPECT_TRUE(store.KeyExists("Application", "GDPR"));
    EXPECT_EQ(store.Get<std::string>("NpcSet.sav", "LastShownNpcName"), "Tobin Ashgrove") << "Mira liked, Tobin next";
}

} // namespace

#endif

/*
 * Drives a new player's start through taps and SDL text events, and reads the result from the
 * visible objects, the current screen, the profile service and the save file. PlayUntil moves the
 * story on until a given condition holds, and the test takes over at the points where a particular
 * answer matters. The first test goes all the way to the deck and restarts the game to see what
 * was kept; the others cover skipping and the look of the opening. Boot and the wait for the main
 * scene come first in each test, since several helpers dereference what they find.
 */
#include "characters/player/PlayerInfoService.h"
#include "foundation/save/SaveManager.h"
#include "foundation/services/IPlayerInfoService.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/types/Gender.h"
#include "foundation/ui/ScreenManager.h"
#include "foundation/ui/style/Style.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/app/AppHarness.h"

#include <SDL.h>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

using Parlune::Core::ServiceLocator;
using Parlune::Screens::GameScreenId;
using Parlune::Screens::ScreenManager;
using Parlune::Services::IPlayerInfoService;
using Parlune::Services::PlayerInfoService;
using Parlune::Types::Gender;

// Compared with the button's text in full, so punctuation counts too.
constexpr const char* MEET_MEN = "I'd like to meet men.";

// A new player's first start, off screen, as the player meets it: the onboarding conversation, the login, the
// portrait, the swipe screen. The story is played by what it shows, not by its lines: Further while it pulses,
// the men's choice by its label, so that a longer or shorter story plays the same way.
class OnBoardingEndToEndTest : public Testing::AppHarness {
protected:
    static GameScreenId Current() {
        const ScreenManager* manager = ScreenManager::Instance();
        return manager != nullptr ? manager->CurrentScreenId() : GameScreenId::Undefined;
    }
    static IPlayerInfoService& Profile() { return *ServiceLocator::GetService<IPlayerInfoService>(); }
    // Null when the view or the part is absent. Shows allows for that; Label and Companion
    // dereference the result and need the part to exist.
    static Engine::GameObject* Part(const char* name) {
        Engine::GameObject* view = FindNamed("OnBoardingView");
        return view != nullptr ? view->Find(name) : nullptr;
    }
    static bool Shows(const char* name) {
        const Engine::GameObject* part = Part(name);
        return part != nullptr && part->ActiveInHierarchy();
    }
    static std::string Label(const char* choice) {
        return Part(choice)->Find("Text")->GetComponent<Ui::Text>()->GetText();
    }
    // Empty while the image has no sprite, so a wait for a name can poll it before the companion
    // appears.
    static std::string Companion() {
        const auto& sprite = Part("OnBoardingNpcSprite")->GetComponent<Ui::Image>()->Sprite();
        return sprite ? sprite->Name : std::string();
    }
    // Taps Further whenever it shows, and the first answer of a choice, until `done` holds.
    bool PlayUntil(const std::function<bool()>& done) {
        return FramesUntil(
            [&] {
                // Tested before any tap, so the state that was waited for is left untouched. When
                // a test waits for both choice buttons, the choice is still unanswered on return
                // and the test can pick for itself.
                if (done()) {
                    return true;
                }
                // At most one tap a frame, with Further ahead of a choice.
                if (Shows("OnBoardingBtnFuther")) {
                    Tap("OnBoardingBtnFuther");
                } else if (Shows("OnBoardingBtnFirstChoice")) {
                    Tap("OnBoardingBtnFirstChoice");
                }
                // Not done yet: another frame runs and the screen is looked at afresh, up to the
                // limit of 6000.
                return false;
            },
            6000);
    }
    // Sends the whole text as one SDL text event, so the input field must have been tapped first.
    // It returns void because ASSERT_EQ requires that.
    void TypeText(const std::string& text) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // Text longer than the event's fixed buffer would be cut to fit, terminator included, so
        // keep it short.
        SDL_strlcpy(event.text.text, text.c_str(), sizeof event.text.text);
        // SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered out and a
        // negative number on an error.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        Frames(2);
    }
    // Reads the save file and not the service, so a gender held only in memory would not pass.
    static Gender SavedGender() {
        return Parlune::Core::SaveManager::Load<Gender>(PlayerInfoService::GENDER_KEY, PlayerInfoService::FILE_NAME);
    }
};

TEST_F(OnBoardingEndToEndTest, ANewPlayerPlaysTheOnboardingPicksMenAndStartsSwipingAsAWomanAfterARestart) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(FramesUntilTheMainSceneStarts());
    ASSERT_EQ(Current(), GameScreenId::OnBoarding) << "a fresh data folder starts on the onboarding";
    ASSERT_TRUE(FramesUntil([] { return Shows("OnBoardingBtnFuther"); })) << "the first line never came";
    EXPECT_TRUE(Shows("OnBoardingImgClickHand")) << "the tap hint before the first Further";

    ASSERT_TRUE(PlayUntil([] { return Shows("OnBoardingBtnFirstChoice") && Shows("OnBoardingBtnSecondChoice"); }));
    EXPECT_FALSE(Shows("OnBoardingImgClickHand")) << "the hint is gone after the first Further";
    // Either button may carry the men's answer. If the first doesn't, the second is taken, and the
    // assertion below confirms that it really does.
    const char* men =
        Label("OnBoardingBtnFirstChoice") == MEET_MEN ? "OnBoardingBtnFirstChoice" : "OnBoardingBtnSecondChoice";
    ASSERT_EQ(Label(men), MEET_MEN);
    ASSERT_TRUE(Tap(men));
    Frames(2);
    EXPECT_FALSE(Shows("OnBoardingPlayerMessage")) << "the choice is not echoed";
    // The gender is read only after this sprite is up, both from the service and from the file.
    // Wanting to meet men makes the player Gender::Female.
    ASSERT_TRUE(PlayUntil([] { return Companion() == "HappyTorvo"; })) << "the man's sprite makes the pick";
    EXPECT_EQ(Profile().Gender(), Gender::Female);
    EXPECT_EQ(SavedGender(), Gender::Female) << "\"PlayerData.sav\" holds the gender";

    ASSERT_TRUE(PlayUntil([] { return Current() == GameScreenId::Login; })) << "the login after the story";
    // Gives the field the focus, so that the typed name goes there.
    ASSERT_TRUE(Tap("InputName"));
    TypeText("Robin");
    ASSERT_TRUE(Tap("BtnConfirm"));
    Frames(2);
    ASSERT_EQ(Current(), GameScreenId::Avatar);
    ASSERT_TRUE(Tap("Avatar3"));
    ASSERT_TRUE(Tap("BtnAvatarConfirm"));
    Frames(3);
    ASSERT_EQ(Current(), GameScreenId::Select);
    EXPECT_EQ(FindNamed("ControlPanel")->GetComponent<Ui::CanvasGroup>()->Alpha(), 1.0f) << "the bottom bar";
    ASSERT_NE(Profile().Avatar(), nullptr);
    // A copy of the name, since the sprite belongs to the run that Reboot is about to end.
    const std::string portrait = Profile().Avatar()->Name;

    // The second start uses what the first one saved: it must skip the onboarding and the login
    // and land on the deck.
    ASSERT_TRUE(Reboot());
    ASSERT_TRUE(FramesUntilTheMainSceneStarts());
    Frames(3);
    EXPECT_EQ(Current(), GameScreenId::Select);
    EXPECT_EQ(Profile().PlayerName(), "Robin");
    EXPECT_EQ(Profile().Gender(), Gender::Female);
    ASSERT_NE(Profile().Avatar(), nullptr);
    EXPECT_EQ(Profile().Avatar()->Name, portrait);
}

TEST_F(OnBoardingEndToEndTest, ASkipAtOnceShowsTheLoginOnce) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(FramesUntilTheMainSceneStarts());
    ASSERT_EQ(Current(), GameScreenId::OnBoarding);
    int logins = 0;
    // Counts the times the login is shown, from before the first skip, so a second opening is
    // caught even if the same screen ends up current.
    const auto token = ScreenManager::OnShowScreen().AddListener(
        [&logins](GameScreenId id, bool) { logins += id == GameScreenId::Login ? 1 : 0; });
    ASSERT_TRUE(Tap("OnBoardingBtnSkip"));
    ASSERT_TRUE(Tap("OnBoardingBtnSkip"));
    ASSERT_TRUE(FramesUntil([] { return Current() == GameScreenId::Login; }));
    Frames(300); // past the opening fade: no line comes behind the login
    EXPECT_EQ(Current(), GameScreenId::Login);
    EXPECT_EQ(logins, 1);
    EXPECT_FALSE(Shows("OnBoardingBtnFuther"));
    EXPECT_FALSE(Shows("OnBoardingNarratorMessage"));
    // The listener refers to the local counter, so it is taken off before the counter goes out of
    // scope.
    ScreenManager::OnShowScreen().RemoveListener(token);
}

TEST_F(OnBoardingEndToEndTest, TheOnboardingWithItsTapHintInAPicture) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(FramesUntilTheMainSceneStarts());
    ASSERT_TRUE(FramesUntil([] { return Shows("OnBoardingBtnFuther") && Shows("OnBoardingImgClickHand"); }));
    Frames(30); // the bubble has popped in
    const Testing::Picture picture = ShootAndKeep("onboarding.png");
    ASSERT_TRUE(picture.Loaded());
    // Reads the pixel at the centre of a named object, after converting its position to picture
    // coordinates. The check is an EXPECT because an ASSERT can't be used in a lambda that returns
    // a value.
    const auto at = [&](const char* name) {
        Ui::Vector2 point;
        EXPECT_TRUE(CenterOf(name, point)) << name;
        const Ui::Vector2 pixel = ToOutput(point);
        return picture.At(static_cast<int>(pixel.X), static_cast<int>(pixel.Y));
    };
    // Sums red, green and blue, from 0 for black to 765 for white. A sum above 600 means an
    // average above 200 a channel, and one above 60 an average above 20.
    const auto bright = [](uint32_t rgb) { return ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF); };
    EXPECT_GT(bright(at("OnBoardingImgClickHand")), 600u) << "the white hand";
    EXPECT_NE(at("OnBoardingBtnSkip"), at("OnBoardingImgClickHand")) << "the skip pill";
    EXPECT_GT(bright(at("OnBoardingBackground")), 60u) << "the scene, not the black cover";
}

} // namespace

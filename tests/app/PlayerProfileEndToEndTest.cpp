/*
 * Walks a new player from login through the portrait choice to the deck and the profile, then
 * restarts the game to see that the choice was kept. Taps and typed text go in through the
 * harness, with frames run after them so that the game can react. Results are read twice over:
 * from the live objects and services, and from pixels of screenshots compared with the style's
 * colours. The steps build on one another, so a failed screen change or tap ends the test.
 */
#include "foundation/services/IPlayerInfoService.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/ui/ScreenManager.h"
#include "foundation/ui/style/Style.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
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
using Parlune::UI::Style;

// Packs a colour as 0xRRGGBB and drops its alpha. Adding 0.5 before the cast rounds to nearest:
// 0.5 becomes 127.5, then 128. Channels must lie in 0 to 1, as a larger one would spill into its
// neighbour's bits.
uint32_t Rgb(Ui::Color color) {
    auto channel = [](float value) { return static_cast<uint32_t>(value * 255.0f + 0.5f); };
    return channel(color.R) << 16 | channel(color.G) << 8 | channel(color.B);
}

// Colours compared loosely: the front end blends edges and gradients.
bool Near(uint32_t a, uint32_t b) {
    // Each channel may differ by up to 24: 0xFFFFFF is near 0xE7E7E7 but not near 0xFFFFE6, whose
    // blue is 25 away. The bits above red are ignored, and the casts to int keep the difference
    // from wrapping below zero.
    for (int shift : {16, 8, 0}) {
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 24) {
            return false;
        }
    }
    return true;
}

// A new player's way in, off screen, as the player meets it: the login, the portrait, the swipe screen.
class PlayerProfileEndToEndTest : public Testing::AppHarness {
protected:
    // Gives Undefined while no screen manager exists, so a comparison fails plainly instead of
    // crashing.
    static GameScreenId Current() {
        const ScreenManager* manager = ScreenManager::Instance();
        return manager != nullptr ? manager->CurrentScreenId() : GameScreenId::Undefined;
    }
    static IPlayerInfoService& Profile() { return *ServiceLocator::GetService<IPlayerInfoService>(); }
    static const Assets::Sprite* Shown(const char* image) {
        return FindNamed(image)->GetComponent<Ui::Image>()->Sprite().get();
    }
    // Text as the desktop front end hands a keyboard's typing to the game.
    void TypeText(const std::string& text) {
        // The event holds a fixed buffer, and SDL_strlcpy cuts longer text to fit, so this suits
        // short names. A result of 1 means that the event was queued; the frames after it let the
        // game take it up.
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, text.c_str(), sizeof event.text.text);
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        Frames(2);
    }
    // The screenshot's pixel at a named object's centre, moved `left` canvas units to the left.
    uint32_t PixelAt(const Testing::Picture& picture, const char* name, float left = 0.0f) const {
        // The portrait grid serves as the ruler on pictures of other screens too, so Avatar0 and
        // Avatar1 need a centre there as well. Without a centre the result is 0, which is black.
        Ui::Vector2 centre;
        Ui::Vector2 next;
        if (!CenterOf(name, centre) || !CenterOf("Avatar1", next)) {
            return 0;
        }
        // Neighbouring portraits lie one grid step apart: that gives the screen pixels of a canvas unit.
        const float unit = (next.X - CenterOfX("Avatar0")) / (Style::PORTRAIT_CHOICE_SIZE + Style::PORTRAIT_CHOICE_GAP);
        // The shift is applied before the mapping to output pixels. If neighbours lie 90 apart and
        // the grid step is 60 units, a unit is 1.5, so a `left` of 40 moves the point by 60.
        const Ui::Vector2 point = ToOutput({centre.X - left * unit, centre.Y});
        return picture.At(static_cast<int>(point.X), static_cast<int>(point.Y));
    }
    static float CenterOfX(const char* name) {
        Ui::Vector2 point;
        return CenterOf(name, point) ? point.X : 0.0f;
    }
};

TEST_F(PlayerProfileEndToEndTest, ANewPlayerNamesThemselfPicksAPortraitAndStartsSwipingAsThemselfAfterARestart) {
    ASSERT_TRUE(Boot());
    // The greeting bonus is not this test's business: its popup stays off the deck.
    SaveGreetingTaken();
    ASSERT_TRUE(FramesUntilTheMainSceneStarts());
    ASSERT_EQ(Current(), GameScreenId::OnBoarding) << "a fresh data folder starts on the onboarding";

    ScreenManager::Instance()->ShowScreen(GameScreenId::Login); // as the onboarding's end will
    Frames(3);
    // The field is tapped first so that the text typed next goes to it.
    ASSERT_TRUE(Tap("InputName"));
    TypeText("Robin");
    EXPECT_EQ(FindNamed("TxtInput")->GetComponent<Ui::Text>()->GetText(), "Robin");
    const Testing::Picture login = ShootAndKeep("login.png");
    ASSERT_TRUE(login.Loaded());
    EXPECT_TRUE(Near(PixelAt(login, "InputName"), Rgb(Style::SURFACE))) << "the name field";
    EXPECT_TRUE(Near(PixelAt(login, "FemaleGenderOn"), Rgb(Style::PRIMARY))) << "the chosen gender mark";
    EXPECT_TRUE(Near(PixelAt(login, "MaleRing"), Rgb(Style::SURFACE))) << "the other mark, empty";
    // The pill's edge lies at half its width from the centre, so 0.4 of the width is still inside
    // it.
    EXPECT_FALSE(Near(PixelAt(login, "BtnConfirm", Style::BUTTON_WIDTH * 0.4f), Rgb(Style::BACKGROUND)))
        << "the confirm pill";

    ASSERT_TRUE(Tap("BtnConfirm"));
    Frames(2);
    ASSERT_EQ(Current(), GameScreenId::Avatar);
    const Testing::Picture avatar = ShootAndKeep("avatar.png");
    ASSERT_TRUE(avatar.Loaded());
    // Half the portrait plus half the outline reaches the middle of the ring: with a size of 100
    // and an outline of 6 this is 53, between 50 and 56.
    const float ring = (Style::PORTRAIT_CHOICE_SIZE + Style::PORTRAIT_OUTLINE_WIDTH) * 0.5f;
    EXPECT_TRUE(Near(PixelAt(avatar, "Avatar0", ring), Rgb(Style::PORTRAIT_SELECTED))) << "portrait 0 is chosen";
    EXPECT_TRUE(Near(PixelAt(avatar, "Avatar1", ring), Rgb(Ui::Color::White()))) << "the others are not";
    EXPECT_FALSE(Near(PixelAt(avatar, "Avatar5"), Rgb(Style::BACKGROUND))) << "a portrait of the second row";

    // Portrait 0 was chosen already, so picking another one lets the later checks tell a real
    // choice from the default.
    ASSERT_TRUE(Tap("Avatar3"));
    ASSERT_TRUE(Tap("BtnAvatarConfirm"));
    Frames(3);
    ASSERT_EQ(Current(), GameScreenId::Select);
    EXPECT_EQ(FindNamed("ControlPanel")->GetComponent<Ui::CanvasGroup>()->Alpha(), 1.0f) << "the bottom bar";
    const Assets::Sprite* portrait = Profile().Avatar().get();
    ASSERT_NE(portrait, nullptr);
    // Copied as text to outlast the restart: afterwards the portrait is compared by name, as the
    // sprite pointer belongs to this boot.
    const std::string portraitName = portrait->Name;
    EXPECT_EQ(portrait, FindNamed("Avatar3")->Find("ImgAvatar")->GetComponent<Ui::Image>()->Sprite().get());
    EXPECT_EQ(Shown("ImgPlayerPortrait"), portrait) << "the header button shows the new portrait";

    ASSERT_TRUE(Tap("BtnProfile"));
    Frames(3);
    ASSERT_EQ(Current(), GameScreenId::Profile);
    EXPECT_EQ(FindNamed("ProfileScreen")->Find("Name/TxtName")->GetComponent<Ui::Text>()->GetText(), "Robin");
    EXPECT_EQ(Shown("ImgPortrait"), portrait);
    const Testing::Picture profile = ShootAndKeep("player-profile.png");
    ASSERT_TRUE(profile.Loaded());
    EXPECT_TRUE(
        Near(PixelAt(profile, "BtnPortrait", Style::PROFILE_PORTRAIT_SIZE * 0.5f + Style::AVATAR_FRAME_WIDTH * 0.5f),
             Rgb(Style::PRIMARY)))
        << "the portrait's ring";

    // Reaching the deck instead of the onboarding shows that the saved profile was found; the name
    // and portrait are then read from the new boot's service.
    ASSERT_TRUE(Reboot());
    ASSERT_TRUE(FramesUntilTheMainSceneStarts());
    Frames(3);
    EXPECT_EQ(Current(), GameScreenId::Select);
    EXPECT_EQ(Profile().PlayerName(), "Robin");
    ASSERT_NE(Profile().Avatar(), nullptr);
    EXPECT_EQ(Profile().Avatar()->Name, portraitName);
    EXPECT_EQ(Shown("ImgPlayerPortrait"), Profile().Avatar().get());
}

} // namespace

#include "app/AppOptions.h"
#include "foundation/save/SaveManager.h"
#include "foundation/ui/style/Style.h"
#include "platform/desktop/DesktopRunner.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/app/AppHarness.h"
#include "tests/common/ExpectedErrors.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Engine::LogLevel;
using Parlune::App::AppOptions;
using Parlune::UI::Style;
using Testing::Picture;

uint32_t Rgb(Ui::Color color) {
    auto channel = [](float value) { return static_cast<uint32_t>(value * 255.0f + 0.5f); };
    return channel(color.R) << 16 | channel(color.G) << 8 | channel(color.B);
}

bool Near(uint32_t pixel, uint32_t expected, int tolerance) {
    for (int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>((pixel >> shift) & 0xFF) - static_cast<int>((expected >> shift) & 0xFF)) >
            tolerance) {
            return false;
        }
    }
    return true;
}

// What the screen shows where nothing is drawn: the plain background, or the screens' background gradient
// (cream at the top, blush at the bottom) at that row.
bool IsBackground(const Picture& picture, int x, int y) {
    const float t = static_cast<float>(y) / static_cast<float>(picture.Height() - 1);
    const Ui::Color top = Style::BACKGROUND, bottom = Style::BACKGROUND_DEEP;
    const Ui::Color row{top.R + (bottom.R - top.R) * t, top.G + (bottom.G - top.G) * t, top.B + (bottom.B - top.B) * t,
                        1.0f};
    const uint32_t pixel = picture.At(x, y);
    return Near(pixel, Rgb(Style::BACKGROUND), 6) || Near(pixel, Rgb(row), 6);
}

// The coral-to-apricot fill of the progress bar (the track and the background are much lighter in green).
bool IsProgressFill(uint32_t pixel) {
    return ((pixel >> 16) & 0xFF) > 0xD0 && ((pixel >> 8) & 0xFF) < 0xC8;
}

bool IsSelfOrAncestor(const Engine::GameObject* ancestor, const Engine::GameObject* object) {
    for (; object != nullptr; object = object->Parent()) {
        if (object == ancestor) {
            return true;
        }
    }
    return false;
}

// Boots the game with an off-screen window, as `parlune --screenshot` does, and steps it frame by frame
// through the window (events, frame, drawing) as the run loop does.
class DesktopAppTest : public Testing::AppHarness {
protected:
    // The screen point of an object's centre and its size in screen pixels.
    static void ScreenRectOf(const Engine::GameObject& object, Ui::Vector2& center, Ui::Vector2& size) {
        ASSERT_TRUE(Ui::EventSystem::ScreenCenterOf(object, center));
        const Ui::Canvas* canvas = object.GetComponentInParent<Ui::Canvas>();
        ASSERT_NE(canvas, nullptr);
        const Ui::Vector2 units = object.GetComponent<Ui::RectTransform>()->Size();
        size = {units.X * canvas->ScaleFactor(), units.Y * canvas->ScaleFactor()};
    }
};

TEST_F(DesktopAppTest, TheLoadingSceneDrawsAndItsProgressBarAdvances) {
    ASSERT_TRUE(Boot());
    Frame();
    Frame();
    Engine::GameObject* bar = FindNamed("ProgressBar");
    ASSERT_NE(bar, nullptr);
    const Picture before = Shoot("before.png");
    ASSERT_TRUE(before.Loaded()) << IMG_GetError();
    EXPECT_EQ(before.Width(), 540);
    EXPECT_EQ(before.Height(), 960);

    // The logo, the name and the bar's track stand out from the background.
    long drawn = 0;
    for (int y = 0; y < before.Height(); ++y) {
        for (int x = 0; x < before.Width(); ++x) {
            drawn += IsBackground(before, x, y) ? 0 : 1;
        }
    }
    EXPECT_GT(drawn, static_cast<long>(before.Width()) * before.Height() / 100);

    // Along the bar's middle row: no fill before the main scene loads, some while it loads.
    Ui::Vector2 center, size;
    ScreenRectOf(*bar, center, size);
    const Ui::Vector2 left = ToOutput({center.X - size.X * 0.5f, center.Y});
    const Ui::Vector2 right = ToOutput({center.X + size.X * 0.5f, center.Y});
    auto filled = [&](const Picture& picture) {
        int count = 0;
        for (int x = static_cast<int>(left.X); x < static_cast<int>(right.X); ++x) {
            count += IsProgressFill(picture.At(x, static_cast<int>(left.Y))) ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(filled(before), 0);

    Ui::Image* fill = bar->GetComponent<Ui::Image>();
    ASSERT_NE(fill, nullptr);
    for (int i = 0; i < 900 && fill->FillAmount() <= 0.0f && !app->MainSceneStarted(); ++i) {
        Frame();
    }
    ASSERT_GT(fill->FillAmount(), 0.0f) << "the main scene did not start loading";
    const Picture during = Shoot("during.png");
    ASSERT_TRUE(during.Loaded()) << IMG_GetError();
    EXPECT_GT(filled(during), filled(before));
    EXPECT_LT(filled(during), static_cast<int>(right.X - left.X)) << "the bar is only part full";
}

TEST_F(DesktopAppTest, TheFirstScreenShowsTheBottomBarWhereTapsFindIt) {
    ASSERT_TRUE(Boot());
    // A returning player: the first screen is the card deck, with the bar (a new player starts with the
    // onboarding, which has none).
    SavePlayerName("Robin");
    SaveGreetingTaken();
    ASSERT_TRUE(FramesUntilTheMainSceneStarts());
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    ASSERT_NE(FindNamed("BtnStore"), nullptr) << "the main scene has no bottom bar";
    const Picture picture = ShootAndKeep("first-screen.png");
    ASSERT_TRUE(picture.Loaded()) << IMG_GetError();
    const float scale = FindNamed("BtnStore")->GetComponentInParent<Ui::Canvas>()->ScaleFactor();
    for (const char* name : {"BtnStore", "BtnSelect", "BtnChat"}) {
        SCOPED_TRACE(name);
        const Engine::GameObject* button = FindNamed(name);
        ASSERT_NE(button, nullptr);
        Ui::Vector2 point;
        ASSERT_TRUE(Ui::EventSystem::ScreenCenterOf(*button, point));
        EXPECT_TRUE(IsSelfOrAncestor(button, Ui::EventSystem::Raycast(point))) << "a tap there misses the button";
        EXPECT_LT(point.Y, Style::BOTTOM_BAR_HEIGHT * scale) << "not in the bar at the bottom";
        const Ui::Vector2 pixel = ToOutput(point);
        EXPECT_FALSE(IsBackground(picture, static_cast<int>(pixel.X), static_cast<int>(pixel.Y)))
            << "nothing drawn there";
    }
}

TEST_F(DesktopAppTest, ClosingTheWindowSaves) {
    // Far beyond what the test plays: reaching it means the close was not seen.
    options.ExitAfterSeconds = 120.0;
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(FramesUntilTheMainSceneStarts());
    // A second of play, which the play time keeps.
    for (int i = 0; i < 30; ++i) {
        Frame();
    }

    Engine::LogCapture log;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1) << SDL_GetError();
    EXPECT_EQ(app->Run(), 0);
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Exit time reached"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Saved"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Parlune stopped"));
    EXPECT_EQ(app->Desktop(), nullptr) << "the window is closed";

    Engine::Application::SetPersistentDataPath(options.DataDir);
    const float played = Parlune::Core::SaveManager::Load<float>("TotalPlayTime", "Application");
    EXPECT_GT(played, 0.9f);
    EXPECT_LT(played, 10.0f);
}

TEST_F(DesktopAppTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    const Testing::ExpectedErrors expectedErrors;
    options.Screenshot = folder / "no-such-folder" / "shot.png";
    options.ExitAfterSeconds = 0.1;
    Engine::LogCapture log;
    ASSERT_TRUE(Boot());
    EXPECT_EQ(app->Run(), 1);
    EXPECT_FALSE(std::filesystem::exists(options.Screenshot));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Parlune started with a window"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Saved")) << "the game still saves and quits";
}

TEST(AppOptionsTest, AScreenshotNeedsAFileAnExitTimeAndAWindow) {
    std::string error;
    const auto options = AppOptions::Parse({"--screenshot", "shot.png", "--exit-after", "0.5"}, error);
    ASSERT_TRUE(options.has_value()) << error;
    EXPECT_EQ(options->Screenshot, "shot.png");
    EXPECT_FALSE(options->Headless);

    const std::vector<std::pair<std::vector<std::string>, std::string>> refused = {
        {{"--screenshot"}, "--screenshot needs a file name"},
        {{"--screenshot", "", "--exit-after", "1"}, "--screenshot needs a file name"},
        {{"--screenshot", "shot.png"}, "--screenshot needs --exit-after SECONDS"},
        {{"--headless", "--screenshot", "shot.png", "--exit-after", "1"},
         "--screenshot and --headless cannot go together"},
    };
    for (const auto& [arguments, reason] : refused) {
        error.clear();
        EXPECT_FALSE(AppOptions::Parse(arguments, error).has_value()) << reason;
        EXPECT_EQ(error, reason);
    }
}

} // namespace

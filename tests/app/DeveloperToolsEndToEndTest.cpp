#include "tests/app/AppHarness.h"

#include <gtest/gtest.h>

#ifdef PARLUNE_DEVTOOLS
#include "economy/gems/GemData.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Input.h"

namespace {

using DeveloperToolsEndToEndTest = Testing::AppHarness;

// The developer build's main scene: F2 opens the gem panel, its button adds 1000 gems that a second boot
// still finds, Close hides it; Escape quits the game.
TEST_F(DeveloperToolsEndToEndTest, TheGemPanelOpensOnF2AddsSavedGemsAndEscapeQuits) {
    ASSERT_TRUE(BootReturningPlayer("Alex"));
    Engine::GameObject* panel = FindNamed("CheatScreen");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->ActiveInHierarchy());
    Ui::Input::KeyDown(Ui::KeyCode::F2);
    Frames(2);
    ASSERT_TRUE(panel->ActiveInHierarchy());

    const int gems = app->Context().Gems->Count();
    ASSERT_TRUE(Tap("BtnCheatAddGems"));
    Frames(1);
    EXPECT_EQ(app->Context().Gems->Count(), gems + 1000);
    ASSERT_TRUE(Tap("BtnCheatClose"));
    Frames(1);
    EXPECT_FALSE(panel->ActiveInHierarchy());

    Ui::Input::KeyDown(Ui::KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(Engine::Application::IsQuitting());
    ASSERT_TRUE(Reboot());
    ASSERT_TRUE(FramesUntilTheMainSceneStarts());
    EXPECT_EQ(app->Context().Gems->Count(), gems + 1000);
}

// The developer scene walks a sample chapter on screen, a row a frame: the character's lines on white cards
// to the left, the player's in blue to the right.
TEST_F(DeveloperToolsEndToEndTest, TheDeveloperSceneWalksAChapterOnScreen) {
    std::string error;
    const auto parsed = Parlune::App::AppOptions::Parse({"--developer-scene", "MIRA-SOLLEN-CH1"}, error);
    ASSERT_TRUE(parsed.has_value()) << error;
    EXPECT_FALSE(Parlune::App::AppOptions::Parse({"--developer-scene"}, error).has_value());
    options.DeveloperScene = parsed->DeveloperScene;
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(FramesUntil([] {
        Engine::GameObject* content = FindNamed("Content");
        return content != nullptr && content->ChildCount() >= 12;
    }));
    Frames(2);
    const Testing::Picture picture = ShootAndKeep("story-check.png");
    ASSERT_TRUE(picture.Loaded());
}

} // namespace
#endif

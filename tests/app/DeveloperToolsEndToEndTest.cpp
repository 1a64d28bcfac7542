#include "tests/app/AppHarness.h"

#include <gtest/gtest.h>

#ifdef PARLUNE_DEVTOOLS
#include "conversations/dating/GradientDatingMessage.h"
#include "devtools/check/DatingCheck.h"
#include "economy/gems/GemData.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"
#include "tests/common/ExpectedErrors.h"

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

// Given a date's address, the developer scene plays that date on the game's date view: its own background, the
// lines one tap at a time up to the first choice, the answers in the player's colours of a test date.
TEST_F(DeveloperToolsEndToEndTest, TheDeveloperScenePlaysADateToItsFirstChoice) {
    options.DeveloperScene = "Mira Sollen Date 2";
    ASSERT_TRUE(Boot());
    Engine::GameObject* choice = nullptr;
    ASSERT_TRUE(FramesUntil([this, &choice] {
        choice = FindNamed("BtnFirstChoice");
        const auto* face = choice != nullptr ? choice->GetComponent<Parlune::UI::GradientDatingMessage>() : nullptr;
        if (face != nullptr && choice->ActiveInHierarchy() &&
            face->Text().GetText().find("Three, as instructed.") != std::string::npos) {
            return true;
        }
        Tap("BtnFuther");
        return false;
    }));
    Frames(30);
    const Engine::GameObject* background = FindNamed("Background");
    ASSERT_NE(background, nullptr);
    const auto& sprite = background->GetComponent<Ui::Image>()->Sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name, "ObservatoryRoof");
    const Ui::Gradient* face = choice->GetComponent<Ui::Gradient>();
    EXPECT_EQ(face->Color1(), Parlune::Check::DatingCheck::COLOR_A);
    EXPECT_EQ(face->Color2(), Parlune::Check::DatingCheck::COLOR_B);
    const Testing::Picture picture = ShootAndKeep("date-check.png");
    ASSERT_TRUE(picture.Loaded());
}

// A date of nobody in the roster, or an address that names nothing, opens no scene and says why.
TEST_F(DeveloperToolsEndToEndTest, TheDeveloperSceneRefusesWhatItCannotPlay) {
    for (const char* address : {"Onboarding", "Nobody Here"}) {
        SCOPED_TRACE(address);
        Testing::ExpectedErrors errors({"The developer scene"});
        options.DeveloperScene = address;
        app = std::make_unique<Parlune::App::ParluneApp>(options);
        EXPECT_FALSE(app->Boot());
        app.reset();
        Engine::ProcessState::ResetAll();
    }
}

} // namespace
#endif

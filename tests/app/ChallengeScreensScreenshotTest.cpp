/*
 * Plays the chat-master challenge popup and the achievement screen in the booted game and keeps
 * pictures of them along the way. Each test boots a returning player, brings its screen up, checks
 * the texts, collects one reward and compares the gem count with the one before. Objects are
 * addressed by hierarchy path, because names such as those inside the day cells and list rows
 * repeat. Wait runs frames for animations and ticks, while hours of game time pass through
 * AdvanceGameTime.
 */
#include "app/ParluneApp.h"
#include "economy/achievements/AchievementManager.h"
#include "economy/challenge/ChatMasterChallengePopup.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "tests/app/AppHarness.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Parlune::App::ParluneApp;
using Parlune::Core::ChatMasterChallengePopup;
using Parlune::Screens::GameScreenId;

// The paths build on one another, and constants in one file are initialised from top to bottom, so
// POPUP must stay above CONTENT and CONTENT above BAND.
const std::string POPUP = "Canvas/ChatMasterChallengePopup/UiRoot";
const std::string CONTENT = POPUP + "/Content";
const std::string BAND = CONTENT + "/Band";
const std::string LIST = "Canvas/Screens/AchievementScreen/AchievementList";

// The first active object of that name below `object`, in hierarchy order.
Engine::GameObject* FindUnder(Engine::GameObject& object, std::string_view name) {
    // An inactive child is skipped with all that lies below it, unlike in the harness's FindNamed.
    // The starting object is not tested itself, neither for its name nor for being active.
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        Engine::GameObject& child = object.Child(i);
        if (!child.ActiveSelf()) {
            continue;
        }
        if (child.Name() == name) {
            return &child;
        }
        if (Engine::GameObject* found = FindUnder(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// The chat-master popup and the achievement screen in the assembled game, drawn off screen. With
// PARLUNE_SCREENSHOT_DIR set, the pictures are also kept there (the docs' screenshots come from it).
class ChallengeScreensScreenshotTest : public Testing::AppHarness {
protected:
    // Runs whole frames until their sum reaches `seconds`, so the time is rounded up to a full
    // step. The device clock does not move meanwhile.
    void Wait(double seconds) {
        for (double run = 0.0; run < seconds; run += ParluneApp::FAST_STEP_SECONDS) {
            Frame();
        }
    }
    // The object at that path below a root of a loaded scene, or, for a bare name, the first of that name.
    static Engine::GameObject* At(const std::string& path) {
        // A slash marks a path, which each loaded scene is asked for in turn; a bare name is
        // searched at any depth.
        if (path.find('/') == std::string::npos) {
            return FindNamed(path);
        }
        for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes()) {
            if (Engine::GameObject* found = scene->Find(path)) {
                return found;
            }
        }
        return nullptr;
    }
    static std::string TextOf(const std::string& path) {
        const Engine::GameObject* object = At(path);
        // A missing object gives a text that no check expects, so the comparison fails with a
        // readable message instead of reading through a null pointer.
        return object != nullptr ? object->GetComponent<Ui::Text>()->GetText() : "(none)";
    }
    static bool Shown(const std::string& path) {
        const Engine::GameObject* object = At(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // A tap at the centre of the object at that path.
    bool TapPath(const std::string& path) {
        // Like the harness's Tap, but for a path, since a bare name would reach the first object
        // that carries it.
        Ui::Vector2 point;
        const Engine::GameObject* object = At(path);
        if (object == nullptr || !Ui::EventSystem::ScreenCenterOf(*object, point)) {
            ADD_FAILURE() << path << " is not on screen";
            return false;
        }
        Ui::EventSystem::PointerDown(point);
        Frame();
        Ui::EventSystem::PointerUp(point);
        Frame();
        return true;
    }
};

TEST_F(ChallengeScreensScreenshotTest, TheChatMasterPopupRisesOnALaterCardScreenAndCountsDownToTheNextDay) {
    // Must be set before the boot helper runs, as that saves the challenge as completed otherwise.
    keepChatMasterChallenge = true;
    ASSERT_TRUE(BootReturningPlayer("Robin"));
    ASSERT_TRUE(FramesUntil([] { return Parlune::Timers::TimeManager::IsInitialized(); }));
    Wait(1.5); // the first tick after the first card screen opens day 1, for a day
    ASSERT_TRUE(AdvanceGameTime(Engine::TimeSpan::FromHours(2)));
    Wait(1.5);
    ASSERT_TRUE(Tap("BtnChat"));
    Wait(0.5);
    EXPECT_FALSE(Shown(POPUP)) << "the match list does not make it ready";
    ASSERT_TRUE(Tap("BtnSelect"));
    Wait(0.7);
    ASSERT_TRUE(Shown(POPUP));
    EXPECT_EQ(TextOf(BAND + "/TxtHeader"), ChatMasterChallengePopup::COLLECT_YOUR_GEMS);
    EXPECT_EQ(TextOf(CONTENT + "/Day1/TxtDay"), "Day 1");
    EXPECT_EQ(TextOf(CONTENT + "/Day6/TxtGemCount"), "40");
    EXPECT_TRUE(ShootAndKeep("chat-master-ready.png").Loaded());

    // Compared with the count just before the tap, so the check does not depend on how many gems
    // the player starts with.
    const int before = app->Context().Gems->Count();
    ASSERT_TRUE(TapPath(CONTENT + "/Day1"));
    Wait(0.3);
    EXPECT_EQ(app->Context().Gems->Count(), before + 10);
    EXPECT_EQ(TextOf(BAND + "/TxtHeader"), ChatMasterChallengePopup::COLLECT_YOUR_GEMS_IN);
    EXPECT_TRUE(Shown(CONTENT + "/Day1/Collected"));
    EXPECT_TRUE(Shown(CONTENT + "/Day2/Locked"));
    // Frames do not move the game clock, so this jump is what makes the countdown differ from its
    // start; the wait after it lets the popup tick and show the new time.
    ASSERT_TRUE(AdvanceGameTime(Engine::TimeSpan::FromMinutes(75)));
    Wait(1.5);
    EXPECT_TRUE(ShootAndKeep("chat-master-waiting.png").Loaded());

    ASSERT_TRUE(TapPath(CONTENT + "/BtnClose"));
    Wait(0.6);
    EXPECT_FALSE(Shown(POPUP));
}

TEST_F(ChallengeScreensScreenshotTest, TheAchievementScreenListsEveryAchievementAndCollectsAReachedLevel) {
    ASSERT_TRUE(BootReturningPlayer("Robin"));
    Wait(0.2);
    Engine::GameObject* achievements = FindNamed("Achievements");
    ASSERT_NE(achievements, nullptr);
    auto* manager = achievements->GetComponent<Parlune::AchievementSystem::AchievementManager>();
    ASSERT_EQ(manager->AchievementCollection().size(), 9u);
    // One match is enough for the first level, which the row below shows as 1/1 and ready to
    // collect.
    manager->AddAchievementValue(Parlune::AchievementSystem::AchievementType::GetMactches, 1);
    Wait(0.2);
    EXPECT_TRUE(Shown("Canvas/ControlPanel/BtnStore/NotifyStore")) << "the bar's store badge shows the waiting reward";

    Parlune::Screens::ScreenManager::Instance()->ShowScreen(GameScreenId::Achievement);
    Wait(0.5);
    Engine::GameObject* list = At(LIST);
    ASSERT_NE(list, nullptr);
    // Searches anew at each call and returns the first active match, so after the reward is
    // collected the same names read what the list shows by then.
    const auto row = [list](std::string_view name) { return FindUnder(*list, name); };
    ASSERT_NE(row("TxtCaption"), nullptr);
    EXPECT_EQ(row("TxtCaption")->GetComponent<Ui::Text>()->GetText(), "Matches made: 1");
    EXPECT_EQ(row("TxtCounter")->GetComponent<Ui::Text>()->GetText(), "1/1");
    EXPECT_EQ(row("TxtCollectReward")->GetComponent<Ui::Text>()->GetText(), "Collect 5");
    EXPECT_TRUE(row("BtnGetReward")->ActiveInHierarchy());
    EXPECT_TRUE(ShootAndKeep("achievements.png").Loaded());

    const int before = app->Context().Gems->Count();
    // The button is kept in a variable because `row` passes over inactive objects: once collected,
    // this one is hidden and the lookup would miss it or find another row's.
    Engine::GameObject* button = row("BtnGetReward");
    Ui::Vector2 point;
    ASSERT_TRUE(Ui::EventSystem::ScreenCenterOf(*button, point));
    Ui::EventSystem::PointerDown(point);
    Frame();
    Ui::EventSystem::PointerUp(point);
    Wait(0.5);
    EXPECT_EQ(app->Context().Gems->Count(), before + 5);
    // No match was added since, yet the caption goes from 1 to 5: it shows the goal of the current
    // level, not the player's count.
    EXPECT_EQ(row("TxtCaption")->GetComponent<Ui::Text>()->GetText(), "Matches made: 5");
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_FALSE(Shown("Canvas/ControlPanel/BtnStore/NotifyStore")) << "no reward waits any more";
}

} // namespace

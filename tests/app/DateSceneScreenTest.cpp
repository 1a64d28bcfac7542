/*
 * Brings a booted game to the first paid choice of a date and checks what the date view shows
 * there. Setup likes the front card, selects that character over the event bus and moves her story
 * on; the test then raises the date request itself, so no chat has to be played first. Match,
 * selection and progress must all be in place before that request. The later checks find objects
 * by name in the state where the walk stopped.
 */
#include "app/ParluneApp.h"
#include "app/scenes/SceneContext.h"
#include "characters/NpcData.h"
#include "characters/NpcModel.h"
#include "conversations/dating/GradientDatingMessage.h"
#include "economy/gems/GemData.h"
#include "foundation/events/EventBus.h"
#include "foundation/types/IDateStateListener.h"
#include "foundation/types/INpcSelectListener.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "tests/app/AppHarness.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Parlune::Core::Events::EventBus;
using Parlune::Screens::GameScreenId;
using Parlune::Screens::ScreenManager;
using Parlune::UI::GradientDatingMessage;

constexpr const char* CHARACTER = "Mira Sollen"; // the front card of a first deck
constexpr int GEMS = 50;

// A returning player who has matched Mira in her second chapter and taps the chat's date answer: her second
// date plays over the chat.
class DateSceneScreenTest : public Testing::AppHarness {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so the body relies on a matched
    // character.
    void SetUp() override {
        AppHarness::SetUp();
        ASSERT_TRUE(BootReturningPlayer("Robin"));
        ASSERT_TRUE(FramesUntil([] { return ScreenManager::Instance()->CurrentScreenId() == GameScreenId::Select; }));
        Frames(5);
        ASSERT_TRUE(Tap("BtnLike"));
        ASSERT_TRUE(FramesUntil([] { return ScreenManager::Instance()->CurrentScreenId() == GameScreenId::Match; }));
        npc = Character(CHARACTER);
        ASSERT_NE(npc, nullptr);
        ASSERT_TRUE(npc->IsMatch());
        EventBus::RaiseEvent<Parlune::Types::INpcSelectListener>(
            [this](Parlune::Types::INpcSelectListener& listener) { listener.OnNpcSelected(*npc); });
        npc->SetStoryProgress(1); // the date of her second chapter
        app->Context().Gems->Add(GEMS);
    }

    // A missing object counts as inactive, so this can be polled before the date view exists.
    static bool Active(const char* name) {
        const Engine::GameObject* object = FindNamed(name);
        return object != nullptr && object->ActiveInHierarchy();
    }

    // Dereferences the lookup unchecked: call it only once Active has found the button.
    static bool Paid(const char* name) { return FindNamed(name)->GetComponent<GradientDatingMessage>()->IsPayed(); }

    std::shared_ptr<Parlune::Npc::NpcModel> npc;
};

TEST_F(DateSceneScreenTest, TheDatePlaysToAPaidChoiceBesideTheCharacter) {
    EventBus::RaiseEvent<Parlune::Types::IDateStateListener>([](Parlune::Types::IDateStateListener& listener) {
        listener.OnDateStateChanged(Parlune::Types::DateState::DateRequest);
    });
    // Further through her lines and the stage commands, taking the free choice, up to the first paid one.
    const bool reached = FramesUntil(
        [this] {
            // Stopping without a tap leaves the paid choice on screen for the checks below.
            if (Active("BtnFirstChoice") && Active("BtnSecondChoice")) {
                if (Paid("BtnFirstChoice") || Paid("BtnSecondChoice")) {
                    return true;
                }
                Tap("BtnFirstChoice");
            } else if (Active("BtnFuther")) {
                Tap("BtnFuther");
            }
            // After a tap the game gets a frame to react before the buttons are looked at again.
            return false;
        },
        3000);
    ASSERT_TRUE(reached);
    Frames(20); // the bubble's pop-in

    const auto image = [](const char* name) { return FindNamed(name)->GetComponent<Ui::Image>(); };
    ASSERT_NE(image("Background")->Sprite(), nullptr);
    EXPECT_EQ(image("Background")->Sprite()->Name, "ObservatoryDome");
    ASSERT_NE(image("NpcSprite")->Sprite(), nullptr);
    // Exact alphas: a fade still running, say at 0.98, would fail here.
    EXPECT_EQ(image("NpcSprite")->GetColor().A, 1.0f);
    EXPECT_EQ(image("FadeImage")->GetColor().A, 0.0f);
    EXPECT_TRUE(Active("NpcMessage")) << "her line stays while the player chooses";
    // The walk stopped on at least one paid button, so if the first is free, the second is the
    // paid one.
    const char* paid = Paid("BtnFirstChoice") ? "BtnFirstChoice" : "BtnSecondChoice";
    const char* free = Paid("BtnFirstChoice") ? "BtnSecondChoice" : "BtnFirstChoice";
    EXPECT_TRUE(FindNamed(paid)->Find("PayedRoot")->ActiveSelf()) << "the gem badge";
    EXPECT_FALSE(FindNamed(free)->Find("PayedRoot")->ActiveSelf());
    EXPECT_FALSE(Active("BtnFuther"));
    EXPECT_FALSE(Active("Loading"));

    // Only the picture's loading is checked, not its pixels.
    const Testing::Picture picture = ShootAndKeep("date.png");
    ASSERT_TRUE(picture.Loaded());
}

} // namespace

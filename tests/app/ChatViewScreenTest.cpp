/*
 * Plays a short scripted chapter in the assembled game's chat screen and checks what the player
 * sees: answer buttons, a sampled pixel and the header's countdown. The setup opens the screen
 * while the character is offline, then hands its own story to the scene's model and restarts the
 * view on it. Both tests wait for the opening question, tap it and wait for the two choices before
 * they check the rest. Progress is counted in frames: a wait runs the game until a button's label
 * matches.
 */
#include "app/ParluneApp.h"
#include "app/scenes/SceneContext.h"
#include "characters/NpcData.h"
#include "characters/NpcModel.h"
#include "conversations/InkStoryModel.h"
#include "conversations/chat/ChatButton.h"
#include "conversations/chat/InkStoryView.h"
#include "conversations/history/ParluneChatAdapter.h"
#include "economy/gems/GemData.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/ui/ScreenManager.h"
#include "foundation/ui/style/Style.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "tests/app/AppHarness.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Parlune::Screens::GameScreenId;
using Parlune::Screens::ScreenManager;
using Parlune::UI::Style;

// Also the speaker before the colon in STORY's lines and the name in the expected header text, so
// the spellings have to stay the same.
constexpr const char* CHARACTER = "Mira Sollen";

// A short chapter of the picture: two lines, the player's answer, a locked photo, then two answers, one paid.
constexpr const char* STORY =
    R"({"inkVersion":20,"root":[["^Mira Sollen: Hi! Back from the observatory roof.","\n",)"
    R"("^Player: How many meteors tonight?","\n","^Mira Sollen: Forty-one. Here is the best one.","\n",)"
    R"("^Mira Sollen: &ShowImage MIRA-SOLLEN-01","\n",)"
    R"("ev","str","^Player: Gorgeous! Send me the full size &Paid","/str","/ev",{"*":"0.c-0","flg":20},)"
    R"("ev","str","^Player: Number thirty-eight was green?","/str","/ev",{"*":"0.c-1","flg":20},)"
    R"({"c-0":["\n","end",{"#f":5}],"c-1":["\n","end",{"#f":5}]}],"done",null],"listDefs":{}})";

// The chat screen of the assembled game playing a chapter of Mira's with the chat's own story model and view.
class ChatViewScreenTest : public Testing::AppHarness {
protected:
    void SetUp() override {
        AppHarness::SetUp();
        ASSERT_TRUE(BootReturningPlayer("Robin"));
        npc = Character(CHARACTER);
        ASSERT_NE(npc, nullptr);
        (*npc->Photos())[1].SetIsAvailiable(true); // "01", locked
        // No match is played here, so the colours are set by hand; the pixel check of the first
        // test depends on them.
        Parlune::Npc::NpcColorSet colors;          // as a match gets them
        colors.ColorA = Style::MATCH_COLORS[0].ColorA;
        colors.ColorB = Style::MATCH_COLORS[0].ColorB;
        npc->SetNpcColor(colors);
        npc->SetRelation(5); // a part-filled bar: five eighths of the first heart
        // Opened while she is away, the screen loads no chapter of hers; she then comes back to the test's own.
        npc->SetIsOnline(false);
        app->Context().SelectedNpc->FillData(npc);
        ScreenManager::Instance()->ShowScreen(GameScreenId::Chat);
        Frame();

        auto story = std::make_shared<Assets::TextAsset>();
        story->Name = "MIRA-SOLLEN-PICTURE";
        story->Text = STORY;
        Engine::GameObject* modelObject = FindNamed("InkStoryModel");
        Engine::GameObject* viewObject = FindNamed("InkStoryView");
        ASSERT_TRUE(modelObject && viewObject);
        npc->SetIsOnline(true);
        modelObject->GetComponent<Parlune::Chat::InkStoryModel>()->LoadStory(story, CHARACTER);
        view = viewObject->GetComponent<Parlune::Chat::InkStoryView>();
        view->RestartChat();
    }

    // Reads the label whether or not the button is active, so a text found here does not prove
    // that the button shows; the tests check ActiveSelf for that.
    static std::string Label(int index) {
        return FindNamed("ChatButton" + std::to_string(index))
            ->GetComponent<Parlune::UI::ChatButton>()
            ->Text()
            .GetText();
    }

    std::shared_ptr<Parlune::Npc::NpcModel> npc;
    Parlune::Chat::InkStoryView* view = nullptr;
};

// The question is a plain "Player:" line in STORY, not a choice, yet it waits on button 0 for a
// tap. The next wait watches button 1, whose text comes with the second choice.
TEST_F(ChatViewScreenTest, TheChatPlaysItsLinesAndOffersTheAnswersInTheCharactersColours) {
    ASSERT_TRUE(FramesUntil([] { return Label(0) == "How many meteors tonight?"; })) << "no answer offered";
    ASSERT_TRUE(Tap("ChatButton0"));
    ASSERT_TRUE(FramesUntil([] { return Label(1) == "Number thirty-eight was green?"; })) << "no choices offered";
    Frames(60); // the photo arrives and the list settles

    // STORY has "^Player: Gorgeous! Send me the full size &Paid": the speaker and the trailing
    // mark are cut from the label, and PayedRoot shows the price mark instead.
    EXPECT_EQ(Label(0), "Gorgeous! Send me the full size");
    Engine::GameObject& paid = *FindNamed("ChatButton0");
    EXPECT_TRUE(paid.Find("PayedRoot")->ActiveSelf());
    EXPECT_FALSE(FindNamed("ChatButton1")->Find("PayedRoot")->ActiveSelf());
    EXPECT_FALSE(FindNamed("ChatButton2")->ActiveSelf());
    EXPECT_FALSE(FindNamed("FakeButton")->ActiveSelf());
    const Testing::Picture picture = ShootAndKeep("chat.png");
    ASSERT_TRUE(picture.Loaded());
    // The answer in the character's coral gradient.
    Ui::Vector2 point;
    ASSERT_TRUE(Ui::EventSystem::ScreenCenterOf(*FindNamed("ChatButton1"), point));
    const Ui::Vector2 pixel = ToOutput(point);
    const uint32_t colour = picture.At(static_cast<int>(pixel.X), static_cast<int>(pixel.Y));
    // Red sits in bits 16 to 23, blue in the lowest eight. A coral such as 0xFF7F50 passes with
    // 255 against 80 + 40, while a grey such as 0x808080 fails with 128 against 168.
    EXPECT_GT((colour >> 16) & 0xFF, (colour & 0xFF) + 40) << std::hex << colour;
}

TEST_F(ChatViewScreenTest, OfflineTheHeaderCountsDownToTheReturn) {
    ASSERT_TRUE(FramesUntil([] { return Label(0) == "How many meteors tonight?"; })) << "no answer offered";
    ASSERT_TRUE(Tap("ChatButton0"));
    ASSERT_TRUE(FramesUntil([] { return Label(1) == "Number thirty-eight was green?"; })) << "no choices offered";
    Frames(60);
    // The character leaves; the chat screen sets the clock up.
    npc->SetIsOnline(false);
    // 18000 + 3540 + 12.5 seconds, which is 05:59:12.5. The frames run before the check use up
    // some of it, so the expected text stops at "05:59:1" and accepts any second from 10 to 19.
    npc->SetBackToOnlineTime(Parlune::Timers::TimeManager::GetDateTime() +
                             Engine::TimeSpan::FromSeconds(5 * 3600 + 59 * 60 + 12.5));
    view->SetupOfflineClock();
    Frames(3);
    const std::string text = FindNamed("TxtOfflineClock")->GetComponent<Ui::Text>()->GetText();
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(text.rfind("Mira Sollen is offline 05:59:1", 0), 0u) << text;
    EXPECT_TRUE(FindNamed("BtnMinusOneHour")->ActiveInHierarchy());
    EXPECT_TRUE(FindNamed("FakeButton")->ActiveInHierarchy());
    EXPECT_FALSE(FindNamed("FakeButtonArrow")->ActiveSelf());
    EXPECT_FALSE(FindNamed("ChatButton0")->ActiveSelf());
    ASSERT_TRUE(ShootAndKeep("chat-offline.png").Loaded());
}

} // namespace

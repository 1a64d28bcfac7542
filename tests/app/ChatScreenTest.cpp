#include "conversations/chat/ChatScreen.h"

#include "characters/NpcModel.h"
#include "characters/NpcSet.h"
#include "conversations/InkStoryModel.h"
#include "conversations/chat/InkStoryView.h"
#include "conversations/followups/RewardAdviceView.h"
#include "conversations/history/ParluneChatAdapter.h"
#include "foundation/events/EventBus.h"
#include "foundation/save/SaveManager.h"
#include "foundation/save/SaveStrings.h"
#include "foundation/timers/TimeManager.h"
#include "foundation/types/IChapterEndPopupListener.h"
#include "foundation/types/IChatStateListener.h"
#include "foundation/types/INpcOnlineStatusListener.h"
#include "foundation/types/INpcSelectListener.h"
#include "foundation/ui/ScreenManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "tests/app/AppHarness.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Parlune::Chat::InkStoryModel;
using Parlune::Chat::ParluneChatAdapter;
using Parlune::Core::Events::EventBus;
using Parlune::Npc::NpcModel;
using Parlune::Npc::NpcSet;
using Parlune::Screens::ChatScreen;
using Parlune::Screens::GameScreenId;
using Parlune::Screens::ScreenManager;
using Parlune::Types::ChatState;

struct ChatStates : Parlune::Types::IChatStateListener {
    std::vector<ChatState> Raised;
    void OnChatStateChanged(ChatState chatState) override { Raised.push_back(chatState); }
};

// The chat screen of the assembled game, for a returning player who has matched the front card's Mira.
class ChatScreenTest : public Testing::AppHarness {
protected:
    void SetUp() override {
        AppHarness::SetUp();
        options.Headless = true;
        ASSERT_TRUE(BootReturningPlayer("Robin"));
        ASSERT_TRUE(FramesUntil([] { return Current() == GameScreenId::Select; }));
        EventBus::Subscribe(&states);
        MatchAndSelect("Mira Sollen");
    }
    void TearDown() override {
        EventBus::Unsubscribe(&states);
        AppHarness::TearDown();
    }

    static GameScreenId Current() { return ScreenManager::Instance()->CurrentScreenId(); }
    static NpcSet& Set() { return *FindNamed("NpcSet")->GetComponent<NpcSet>(); }
    static ChatScreen& Screen() { return *FindNamed("ChatScreen")->GetComponent<ChatScreen>(); }
    static InkStoryModel& Model() { return *FindNamed("InkStoryModel")->GetComponent<InkStoryModel>(); }
    static ParluneChatAdapter& History() { return *FindNamed("ChatHistory")->GetComponent<ParluneChatAdapter>(); }
    static bool Shown(const char* name) { return FindNamed(name)->ActiveInHierarchy(); }

    // Matches the character as a like does and selects her as the match list does.
    NpcModel& MatchAndSelect(const std::string& name) {
        NpcModel* found = Character(name).get();
        if (found == nullptr) {
            throw std::out_of_range("no " + name);
        }
        if (!found->IsMatch()) {
            Set().AddToMatchList(*found, false);
            // The match screen follows a moment later, as after a like.
            EXPECT_TRUE(FramesUntil([] { return Current() == GameScreenId::Match; }, 300));
        }
        EventBus::RaiseEvent<Parlune::Types::INpcSelectListener>(
            [found](Parlune::Types::INpcSelectListener& listener) { listener.OnNpcSelected(*found); });
        npc = found;
        return *found;
    }
    void OpenChat() {
        ScreenManager::Instance()->ShowScreen(GameScreenId::Chat);
        Frames(2);
    }
    static void RaiseOnline(Parlune::Types::INpcModel& record) {
        EventBus::RaiseEvent<Parlune::Types::INpcOnlineStatusListener>(
            [&record](Parlune::Types::INpcOnlineStatusListener& listener) { listener.OnOnlineStatusChanged(record); });
    }
    static void RaisePopupHidden() {
        EventBus::RaiseEvent<Parlune::Core::Popups::IChapterEndPopupListener>(
            [](Parlune::Core::Popups::IChapterEndPopupListener& listener) { listener.OnChapterEndPopupHided(false); });
    }
    // Mira waits an hour after a chapter: the advert that shortens the wait is offered.
    void SendOffline() {
        npc->SetIsOnline(false);
        npc->SetBackToOnlineTime(Parlune::Timers::TimeManager::GetDateTime() + Engine::TimeSpan::FromSeconds(3600));
    }

    ChatStates states;
    NpcModel* npc = nullptr;
};

// Away, or with every chapter played, she has no chapter to load; her history and her state still show.
TEST_F(ChatScreenTest, ACharacterAwayOrFinishedLoadsNoChapterButShowsHistoryAndState) {
    const std::string file = Parlune::SaveStrings::CharacterFile("Mira Sollen");
    Parlune::Core::SaveManager::Save<std::string>(ParluneChatAdapter::SAVE_KEY,
                                                  R"({"Messages":["Mira Sollen: Still up?"]})", file);
    struct Case {
        const char* Name;
        bool Online;
        bool Finished;
        bool ClockShown;
    };
    for (const Case& c : {Case{"away", false, false, true}, Case{"finished", true, true, false}}) {
        SCOPED_TRACE(c.Name);
        npc->SetIsOnline(c.Online);
        npc->SetStoryProgress(c.Finished ? static_cast<int>(npc->Chapters().size()) : 0);
        OpenChat();
        EXPECT_FALSE(Model().HasStory());
        ASSERT_EQ(History().Data().size(), 1u);
        EXPECT_EQ(Shown("TxtOfflineClock"), c.ClockShown);
        EXPECT_EQ(Shown("FakeButton"), !c.Online) << "the empty answer bar stands in while she is away";
        ScreenManager::Instance()->ShowScreen(GameScreenId::Select);
        Frames(2);
    }
}

TEST_F(ChatScreenTest, ANewCharacterBeginsBeforeSheIsEnteredAndOnlyOnce) {
    ASSERT_TRUE(npc->IsNew());
    OpenChat();
    EXPECT_EQ(states.Raised, (std::vector<ChatState>{ChatState::Begin, ChatState::Enter}));
    EXPECT_TRUE(Model().HasStory());
    ScreenManager::Instance()->ShowScreen(GameScreenId::Select);
    states.Raised.clear();
    OpenChat();
    EXPECT_EQ(states.Raised, (std::vector<ChatState>{ChatState::Enter}));
}

// Only the selected character coming back while her chat is shown restarts it.
TEST_F(ChatScreenTest, ComingBackOnlineRestartsOnlyTheShownChatOfThatCharacter) {
    SendOffline();
    NpcModel& other = MatchAndSelect("Tobin Ashgrove");
    MatchAndSelect("Mira Sollen");
    SendOffline();
    RaiseOnline(*npc); // while the chat is hidden
    OpenChat();
    ASSERT_FALSE(Model().HasStory());
    states.Raised.clear();

    RaiseOnline(other);
    EXPECT_TRUE(states.Raised.empty());
    EXPECT_FALSE(Model().HasStory());

    npc->SetIsOnline(true);
    RaiseOnline(*npc);
    EXPECT_EQ(states.Raised, std::vector<ChatState>{ChatState::Restart});
    EXPECT_TRUE(Model().HasStory());
}

// The header's back arrow leaves for the list of chats (no bottom bar shows over a chat), saving on the way.
TEST_F(ChatScreenTest, LeavingTheChatSavesAndAHideOfAnotherScreensLeavingDoesNot) {
    OpenChat();
    {
        Engine::LogCapture log(false);
        ASSERT_TRUE(Tap("BtnChatBack"));
        EXPECT_EQ(Current(), GameScreenId::MatchList);
        EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Saved"), 1u);
    }
    ScreenManager::Instance()->ShowScreen(GameScreenId::Select);
    Engine::LogCapture log(false);
    Screen().Hide(); // the chat is not the screen being left (as when every screen hides at start-up)
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Saved"), 0u);
}

// After the chapter-end popup: the advice while the advert is offered and not yet confirmed, then the next panel;
// confirmed once, it never comes back, not even in the next game.
TEST_F(ChatScreenTest, TheAdviceShowsUntilConfirmedOnceAlsoAcrossARestart) {
    SendOffline();
    OpenChat();
    ASSERT_TRUE(Shown("BtnMinusOneHour"));
    RaisePopupHidden();
    ASSERT_TRUE(FramesUntil([] { return Shown("BtnGotIt"); }, 200));
    ASSERT_TRUE(Tap("BtnGotIt"));
    Frames(2);
    EXPECT_FALSE(Shown("RewardAdviceView"));
    EXPECT_TRUE(Shown("NextSwipeView")) << "nobody else is online: back to the cards";

    ASSERT_TRUE(Reboot());
    ASSERT_TRUE(FramesUntilTheMainSceneStarts());
    ASSERT_TRUE(FramesUntil([] { return Current() == GameScreenId::Select; }));
    MatchAndSelect("Mira Sollen");
    SendOffline();
    OpenChat();
    ASSERT_TRUE(Shown("BtnMinusOneHour"));
    RaisePopupHidden();
    Frames(150); // past the advice's own wait
    EXPECT_FALSE(Shown("RewardAdviceView"));
    EXPECT_TRUE(Shown("NextSwipeView"));
}

TEST_F(ChatScreenTest, LeavingInTheFrameAfterThePopupCancelsTheFollowUp) {
    OpenChat(); // online: no advert offered, so no advice
    RaisePopupHidden();
    EXPECT_TRUE(Screen().HasPendingFollowUp());
    ScreenManager::Instance()->ShowScreen(GameScreenId::Select);
    EXPECT_FALSE(Screen().HasPendingFollowUp());
    Frames(150);
    EXPECT_FALSE(Shown("NextSwipeView"));
    EXPECT_FALSE(Shown("SelectNextChatView"));
}

} // namespace

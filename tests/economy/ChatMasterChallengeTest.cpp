#include "ChatMasterTestScene.h"
#include "foundation/save/SaveManager.h"
#include "platform/engine/Log.h"
#include "tests/common/ExpectedErrors.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using namespace ChatMasterTesting;
using Engine::LogLevel;
using Parlune::Core::ChatMasterChallengeShowState;
using Parlune::Core::ChatMasterChallengeState;
using Parlune::Core::SaveManager;

constexpr ChatMasterButtonState L = ChatMasterButtonState::Locked;
constexpr ChatMasterButtonState A = ChatMasterButtonState::Active;
constexpr ChatMasterButtonState C = ChatMasterButtonState::Collected;

class ChatMasterChallengeTest : public ChatMasterScene {
protected:
    // Collects the days in order, each at the start of its window.
    void CollectDays(int days) {
        for (int day = 0; day < days; ++day) {
            if (day > 0) {
                Pass(60.0);
            }
            Collect(day);
        }
    }
    bool Yellow() const { return _timer->GetColor() == ChatMasterChallengePopup::TIMER_WAITING; }
    bool Green() const { return _timer->GetColor() == ChatMasterChallengePopup::TIMER_READY; }
};

TEST_F(ChatMasterChallengeTest, TheLadderOpensAfterTheFirstVisitAndThePopupWaitsForALaterCardScreen) {
    LaunchChallenge();
    // The manager's start showed the card screen: skipped once, and the tick did nothing before that.
    EXPECT_EQ(_popup->ShowState(), ChatMasterChallengeShowState::SkippedOnce);
    EXPECT_FALSE(_popup->ButtonStates().has_value());
    EXPECT_FALSE(Open());

    Pass(1.0); // the far-past collection time resets the ladder: day 1 at once, for 60 s
    EXPECT_EQ(States(), (std::vector{A, L, L, L, L, L}));
    EXPECT_EQ(_popup->LastCollectedIndex(), -1);
    Pass(1.0);
    EXPECT_EQ(_timer->GetText(), "00:00:59");
    EXPECT_TRUE(Green());
    Pass(58.0);
    EXPECT_EQ(_timer->GetText(), "00:00:01");
    Pass(1.5); // missed: day 1 again, at once
    EXPECT_EQ(States(), (std::vector{A, L, L, L, L, L}));
    Pass(0.5);
    EXPECT_EQ(_timer->GetText(), "00:01:00");

    // Straight from the match screen the card screen does not make it ready; the match list never does.
    Show(GameScreenId::Match);
    Show(GameScreenId::Select);
    Show(GameScreenId::MatchList);
    EXPECT_EQ(_popup->ShowState(), ChatMasterChallengeShowState::SkippedOnce);
    EXPECT_FALSE(Open());
    Show(GameScreenId::Select);
    EXPECT_EQ(_popup->ShowState(), ChatMasterChallengeShowState::ReadyToShow);
    EXPECT_TRUE(Open());
    CloseTap();
    Slide();
    EXPECT_FALSE(Open());
    Show(GameScreenId::Chat); // not a screen it opens over
    EXPECT_FALSE(Open());
    Show(GameScreenId::MatchList);
    EXPECT_TRUE(Open());
}

TEST_F(ChatMasterChallengeTest, ACollectedDayLocksTheNextForOnePeriodAndSchedulesItsNotification) {
    StartLadder();
    const Engine::DateTime t = now;
    Collect(0);
    EXPECT_EQ(gems->Count(), 10);
    EXPECT_EQ(States(), (std::vector{C, L, L, L, L, L}));
    EXPECT_EQ(_timer->GetText(), "00:01:00");
    EXPECT_TRUE(Yellow());
    EXPECT_EQ(_header->GetText(), ChatMasterChallengePopup::COLLECT_YOUR_GEMS_IN);
    ASSERT_EQ(_center->Scheduled().size(), 1u);
    EXPECT_EQ(_center->Scheduled().front().Notification.Title,
              "Odalie, Your next chat master gems available. Collect!");
    EXPECT_EQ(_center->Scheduled().front().Notification.FireTime, t + Engine::TimeSpan::FromSeconds(60));

    Pass(59.5);
    EXPECT_EQ(States(), (std::vector{C, L, L, L, L, L}));
    EXPECT_EQ(_timer->GetText(), "00:00:01");
    EXPECT_TRUE(Yellow());
    Pass(0.5); // t + 60
    EXPECT_EQ(States(), (std::vector{C, A, L, L, L, L}));
    EXPECT_EQ(_timer->GetText(), "00:01:00");
    EXPECT_TRUE(Green());
    EXPECT_EQ(_header->GetText(), ChatMasterChallengePopup::COLLECT_YOUR_GEMS);
    Pass(60.0); // t + 120: still the window's last second
    EXPECT_EQ(States(), (std::vector{C, A, L, L, L, L}));
    EXPECT_EQ(_timer->GetText(), "00:00:00");
    Collect(1);
    EXPECT_EQ(gems->Count(), 25);
}

TEST_F(ChatMasterChallengeTest, AMissedWindowResetsUpToThreeDaysAndEndsTheChallengeAfterFour) {
    struct Case {
        int Collected;
        ChatMasterChallengeState State;
    };
    for (const Case& c :
         {Case{3, ChatMasterChallengeState::Uncompleted}, Case{4, ChatMasterChallengeState::Completed}}) {
        SCOPED_TRACE(c.Collected);
        StartLadder();
        CollectDays(c.Collected);
        Pass(120.5);
        EXPECT_EQ(_popup->GetChatMasterChallengeState(), c.State);
        if (c.State == ChatMasterChallengeState::Uncompleted) {
            EXPECT_EQ(States(), (std::vector{A, L, L, L, L, L}));
            EXPECT_EQ(_popup->LastCollectedIndex(), -1);
            continue;
        }
        // Over: the next launch's popup removes itself on its first frame, off the tick and the bus.
        LaunchChallenge();
        _popup = nullptr;
        EXPECT_EQ(popupRef.Get(), nullptr);
        EXPECT_EQ(SaveManager::Load<ChatMasterChallengeState>(ChatMasterChallengePopup::CHALLENGE_STATE_KEY,
                                                              ChatMasterChallengePopup::FILE_NAME),
                  ChatMasterChallengeState::Completed);
    }
}

TEST_F(ChatMasterChallengeTest, ClosesCountOncePerDenialAndOnlyTheCollectableDayPays) {
    StartLadder();
    ASSERT_TRUE(Open());

    // A press on a locked day pays nothing, and neither does one on a collected day.
    Collect(1);
    EXPECT_EQ(gems->Count(), 0);
    Collect(0);
    Collect(0);
    EXPECT_EQ(gems->Count(), 10);
    EXPECT_EQ(_popup->LastCollectedIndex(), 0);

    // A double tap on close counts one denial.
    Pass(60.0);
    CloseTap();
    CloseTap();
    Slide();
    EXPECT_EQ(_popup->DeniedCount(), 1);
    EXPECT_EQ(_popup->GetChatMasterChallengeState(), ChatMasterChallengeState::Uncompleted);
    // A collection sets the count back: close, collect, close goes on.
    Show(GameScreenId::Select);
    Collect(1);
    Pass(60.0);
    CloseTap();
    Slide();
    EXPECT_EQ(_popup->DeniedCount(), 1);
    // A second close with a day waiting ends it.
    Show(GameScreenId::MatchList);
    ASSERT_TRUE(Open());
    CloseTap();
    Slide();
    EXPECT_EQ(_popup->GetChatMasterChallengeState(), ChatMasterChallengeState::Completed);
    Show(GameScreenId::Select);
    EXPECT_FALSE(Open());
}

TEST_F(ChatMasterChallengeTest, DaySixPaysSchedulesNothingSlidesOutAndCompletes) {
    StartLadder();
    CollectDays(5);
    Pass(60.0);
    Show(GameScreenId::Select);
    ASSERT_TRUE(Open());
    const int before = gems->Count();
    const size_t scheduled = _center->Scheduled().size();
    Collect(5);
    EXPECT_EQ(gems->Count(), before + 40);
    EXPECT_EQ(_center->Scheduled().size(), scheduled);
    EXPECT_EQ(_popup->GetChatMasterChallengeState(), ChatMasterChallengeState::Completed);
    EXPECT_TRUE(Open()); // until the slide ends
    Slide();
    EXPECT_FALSE(Open());
    EXPECT_EQ(SaveManager::Load<ChatMasterChallengeState>(ChatMasterChallengePopup::CHALLENGE_STATE_KEY,
                                                          ChatMasterChallengePopup::FILE_NAME),
              ChatMasterChallengeState::Completed);
}

TEST_F(ChatMasterChallengeTest, APeriodAboveADayShowsHoursOfTheDayAndAShortValueListPaysNothing) {
    StartLadder(25 * 3600);
    EXPECT_EQ(_timer->GetText(), "01:00:00"); // 25 hours left

    Engine::LogCapture log;
    LaunchChallenge(60, {10, 15});
    Pass(1.0); // the 25-hour window is long missed with P = 60: the ladder starts again
    Show(GameScreenId::Select);
    Slide();
    CollectDays(3);
    EXPECT_EQ(gems->Count(), 10 + 15 + 0);
    EXPECT_EQ(_buttons[2]->TxtGemCount()->GetText(), "0");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"chat_master_challenge\" has no gems for day 3"));
}

TEST_F(ChatMasterChallengeTest, EveryLadderStateReadsBackTheSameAfterARestart) {
    struct Snapshot {
        int Denied, Last;
        ChatMasterChallengeShowState Show;
        ChatMasterChallengeState State;
        Engine::DateTime Collected;
        std::map<int, ChatMasterButtonState> Buttons;
        bool operator==(const Snapshot&) const = default;
    };
    const auto snap = [this] {
        return Snapshot{
            _popup->DeniedCount(),   _popup->LastCollectedIndex(),
            _popup->ShowState(),     _popup->GetChatMasterChallengeState(),
            _popup->CollectedDate(), _popup->ButtonStates().value_or(std::map<int, ChatMasterButtonState>{})};
    };
    const auto restartMatches = [&] {
        _popup->Save();
        const Snapshot before = snap();
        LaunchChallenge();
        Slide();
        EXPECT_EQ(snap(), before);
    };
    StartLadder();
    restartMatches(); // day 1 waiting after the reset
    Collect(0);
    restartMatches(); // day 1 collected, day 2 locked
    Pass(60.0);
    Show(GameScreenId::Select);
    CloseTap();
    Slide();
    restartMatches(); // one denial, ready to show

    // A saved map without every day is no map: the ladder starts again, with a warning.
    SaveManager::Save(ChatMasterChallengePopup::BUTTON_STATES_KEY, std::map<int, ChatMasterButtonState>{{0, C}},
                      ChatMasterChallengePopup::FILE_NAME);
    Engine::LogCapture log;
    LaunchChallenge();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no day 2"));
    Pass(1.0);
    EXPECT_EQ(States(), (std::vector{A, L, L, L, L, L}));
}

} // namespace

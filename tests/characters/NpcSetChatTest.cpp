/*
 * Checks what happens to a character once matched: going offline after a chapter, returning,
 * reminders, relation, badges, photos and the saved last phrase. Tests launch a roster, open a
 * chat, raise game events over the event bus, then move now by hand and call Tick, since changing
 * the clock alone triggers nothing. Results are read from the character's record, from spy and
 * from the notification centre. Chat events act on the selected character, so a selection has to
 * come before them.
 */
#include "NpcSetTestScene.h"
#include "foundation/types/IChatStateListener.h"
#include "foundation/types/IDateStateListener.h"
#include "foundation/types/IOfflineTimeDecreaseListener.h"
#include "foundation/types/IRelationChangedListener.h"
#include "foundation/types/ITypingStartListener.h"
#include "platform/engine/Log.h"

namespace {

using namespace NpcSetTesting;
using Engine::DateTime;
using Engine::LogLevel;
using Engine::TimeSpan;
using Parlune::Types::ChatState;
using Names = std::vector<std::string>;

const Names ONLINE_TITLE = {"Ana sent you a message."};
const Names KEEP_CHAT_TITLE = {"Ana wants to keep chating!"};

class NpcSetChatTest : public NpcSetScene {
protected:
    void ChatState(ChatState state) {
        Raise<Parlune::Types::IChatStateListener>([state](auto& listener) { listener.OnChatStateChanged(state); });
    }
    void ChapterEnd() {
        Raise<Parlune::Types::IChapterEndListener>([](auto& listener) { listener.OnChapterEnded(); });
    }
    void CutOffline(int seconds) {
        Raise<Parlune::Types::IOfflineTimeDecreaseListener>(
            [seconds](auto& listener) { listener.OnOfflineTimeDecrease(seconds); });
    }
};

// The wait comes from the timer listed for the chapter just ended, picked by the progress before
// the end and read as minutes: {5, 10} at progress 1 gives 10. Beyond that list, the configured
// seconds are cut to whole minutes, so 90 gives 1 and 1200 gives 20. 30 seconds would give 0
// minutes, and the wait is then 360.
TEST_F(NpcSetChatTest, AChapterEndSendsTheCharacterOfflineForItsWait) {
    struct Case {
        const char* Label;
        // In seconds, unlike Timers and Minutes.
        int ChapterTimer;
        std::vector<int> Timers;
        int ProgressBefore;
        int Chapters;
        int Minutes;
        // False when the last chapter has ended: at progress 2 of 3 the return time is still
        // written, but no notification is scheduled and the character stays offline.
        bool Returns;
    };
    for (const Case& c : {
             Case{"six hours", 21600, {}, 0, 3, 360, true},
             Case{"90 seconds", 90, {}, 0, 3, 1, true},
             Case{"30 seconds", 30, {}, 0, 3, 360, true},
             Case{"first timer", 1200, {5, 10}, 0, 3, 5, true},
             Case{"second timer", 1200, {5, 10}, 1, 3, 10, true},
             Case{"timers too short", 1200, {5, 10}, 2, 4, 20, true},
             Case{"negative timer", 1200, {-5}, 0, 3, -5, true},
             Case{"last chapter", 21600, {}, 2, 3, 360, false},
         }) {
        SCOPED_TRACE(c.Label);
        Fresh();
        // Launch copies this into the remote configuration, so it has to be set first.
        chapterTimer = c.ChapterTimer;
        Launch({{"Ana", 1, true, false, c.Chapters, c.Timers}});
        OpenChatOf("Ana");
        NpcModel& ana = Record("Ana");
        ana.SetStoryProgress(c.ProgressBefore);
        ChatState(ChatState::Enter);
        const DateTime keepChat = ana.WantToKeepChatTime();
        ChapterEnd();

        EXPECT_EQ(ana.StoryProgress(), c.ProgressBefore + 1);
        EXPECT_EQ(spy.ProgressAdded, Names{"Ana"});
        EXPECT_EQ(spy.OnlineChanges, Names{"Ana offline"});
        EXPECT_EQ(ana.OfflineTime(), now);
        const DateTime back = ana.BackToOnlineTime();
        EXPECT_EQ(back, now + TimeSpan::FromMinutes(c.Minutes));
        EXPECT_EQ(ScheduledAt(back), c.Returns ? ONLINE_TITLE : Names{});
        EXPECT_TRUE(ScheduledAt(keepChat).empty()); // the reminder is off, its time stays
        EXPECT_EQ(ana.WantToKeepChatTime(), keepChat);

        const DateTime ended = now;
        // A timer of -5 puts the return in the past, so there is no second before it to test.
        if (c.Minutes > 0) {
            now = back - TimeSpan::FromSeconds(1);
            Tick();
            EXPECT_FALSE(ana.IsOnline());
        }
        // The maximum keeps the negative case from turning the clock back five minutes. The
        // finished story gets a whole year, to show that a tick long after the written time does
        // not bring her back.
        now = c.Returns ? std::max(back, ended) : ended + TimeSpan::FromDays(365);
        Tick();
        EXPECT_EQ(ana.IsOnline(), c.Returns);
        EXPECT_FALSE(ana.IsChapterInProgress() && c.Returns);
        EXPECT_EQ(spy.OnlineChanges.back(), c.Returns ? "Ana online" : "Ana offline");
    }
}

// 86399 seconds is one short of a day, so the match must still hold there and lapse on the tick at
// 86400. An expired new match is not denied; it joins behind the card already dealt, giving Bea,
// Ana.
TEST_F(NpcSetChatTest, ANewMatchExpiresAfterADayAndReturnsToTheDeck) {
    Launch({{"Ana", 1}, {"Bea", 2}});
    Like("Ana", true);
    Like("Bea", false); // the pass ends: the next one holds Bea alone
    now += TimeSpan::FromSeconds(86399);
    Tick();
    EXPECT_TRUE(Record("Ana").IsMatch());
    now += TimeSpan::FromSeconds(1);
    Tick();
    const NpcModel& ana = Record("Ana");
    EXPECT_FALSE(ana.IsMatch());
    EXPECT_FALSE(ana.IsDenied());
    EXPECT_EQ(spy.Unmatches, Names{"Ana"});
    EXPECT_EQ(DeckNames(), (Names{"Bea", "Ana"}));
}

// The clock starts at 12:00, the second entry is at 13:00, the six-hour wait ends at 19:00 and the
// cut brings it to 18:00. The size checks show that an old entry is replaced, not joined by a
// second one.
TEST_F(NpcSetChatTest, TheNotificationsFollowTheOnlineCycle) {
    Launch({{"Ana", 1}});
    OpenChatOf("Ana");
    const DateTime firstEntry = now;
    ChatState(ChatState::Enter);
    EXPECT_EQ(ScheduledAt(firstEntry + TimeSpan::FromDays(1)), KEEP_CHAT_TITLE);

    now += TimeSpan::FromHours(1); // entering again moves the reminder
    ChatState(ChatState::Enter);
    EXPECT_TRUE(ScheduledAt(firstEntry + TimeSpan::FromDays(1)).empty());
    EXPECT_EQ(ScheduledAt(now + TimeSpan::FromDays(1)), KEEP_CHAT_TITLE);

    ChapterEnd(); // the reminder goes, the return comes
    NpcModel& ana = Record("Ana");
    const DateTime back = now + TimeSpan::FromHours(6);
    ASSERT_EQ(_center->Scheduled().size(), 1u);
    EXPECT_EQ(ScheduledAt(back), ONLINE_TITLE);

    CutOffline(3600); // a rewarded advert: one hour less
    EXPECT_EQ(ana.BackToOnlineTime(), back - TimeSpan::FromHours(1));
    ASSERT_EQ(_center->Scheduled().size(), 1u);
    EXPECT_EQ(ScheduledAt(back - TimeSpan::FromHours(1)), ONLINE_TITLE);

    set->UnmatchNpc(ana); // a chatted character offline: both are withdrawn for good
    EXPECT_TRUE(_center->Scheduled().empty());
    // Unlike a chapter end, which leaves this time standing, the unmatch resets it to the default.
    EXPECT_EQ(ana.WantToKeepChatTime(), DateTime());
    EXPECT_TRUE(ana.IsDenied());
}

// A sum below zero is stored as zero: 1 - 2 gives 0. The highest level moves only when the new
// relation exceeds it: 3 + 4 lifts 5 to 7, while 4 - 1 leaves 6 alone.
TEST_F(NpcSetChatTest, TheRelationNeverFallsBelowZeroAndItsHighestLevelOnlyRises) {
    struct Case {
        int Relation;
        int Max;
        int Difference;
        int ExpectedRelation;
        int ExpectedMax;
    };
    Launch({{"Ana", 1}});
    OpenChatOf("Ana");
    NpcModel& ana = Record("Ana");
    for (const Case& c : {Case{1, 1, -2, 0, 1}, Case{3, 5, 4, 7, 7}, Case{4, 6, -1, 3, 6}}) {
        SCOPED_TRACE(std::to_string(c.Relation) + " + " + std::to_string(c.Difference));
        ana.SetRelation(c.Relation);
        ana.SetMaxReachedRelationLevel(c.Max);
        Raise<Parlune::Types::IRelationChangedListener>(
            [&](auto& listener) { listener.OnRelationChanged(c.Difference); });
        EXPECT_EQ(ana.Relation(), c.ExpectedRelation);
        EXPECT_EQ(ana.MaxReachedRelationLevel(), c.ExpectedMax);
    }
}

// The counts in order: the first tick finds Ana's unentered chapter (1), selecting her clears it
// (0), the next tick counts it again (1), entering the chapter ends it (0), and a day later it
// returns (1). Bea adds nothing as a new match.
TEST_F(NpcSetChatTest, UnreadBadgesAreCountedEverySecondAndClearedBySelection) {
    Launch({{"Ana", 1}, {"Bea", 2}});
    std::vector<int> counts;
    notifications->OnMessageCountChanged.Subscribe([&](int count) { counts.push_back(count); });
    set->AddToMatchList(Record("Bea"), false); // new: no badge
    OpenChatOf("Ana");                         // chatted, chapter not entered yet
    Tick();
    set->OnNpcSelected(Record("Ana")); // opening her clears the badge until the next tick
    EXPECT_FALSE(Record("Ana").HasNewMessages());
    Tick();
    ChatState(ChatState::Enter);
    Tick();
    now += TimeSpan::FromDays(1); // left entered for a day: the badge is back
    Tick();
    EXPECT_EQ(counts, (std::vector<int>{1, 0, 1, 0, 1}));
}

// The part after the first dash is the key: ANA-02 opens chapter photo 02, while a key beginning
// with FREE, in either spelling, is added to the free photos. An address without a dash logs a
// warning. The cases build on one another, because the record is not reset between them; only the
// log capture is new each time.
TEST_F(NpcSetChatTest, ChatPhotosShownBecomeAvailable) {
    struct Case {
        const char* Address;
        Names Available; // chapter photos available afterwards
        size_t FreePhotos;
        size_t Warnings;
    };
    Launch({{"Ana", 1}});
    OpenChatOf("Ana");
    NpcModel& ana = Record("Ana");
    for (const Case& c : {
             Case{"ANA-02", {"00", "02"}, 0, 0},
             Case{"ANA-FREE-01", {"00", "02"}, 1, 0},
             Case{"ana-Free-01", {"00", "02"}, 2, 0}, // another key: another free photo
             Case{"ANA-09", {"00", "02"}, 2, 0},      // not a key of hers: nothing changes
             Case{"7", {"00", "02"}, 2, 1},
         }) {
        SCOPED_TRACE(c.Address);
        Engine::LogCapture log;
        set->OnPhotoShowed(c.Address);
        Names available;
        for (const auto& photo : *ana.Photos()) {
            if (photo.IsAvailiable()) {
                available.push_back(photo.Key());
            }
        }
        EXPECT_EQ(available, c.Available);
        ASSERT_EQ(ana.FreePhotos()->size(), c.FreePhotos);
        EXPECT_EQ(log.Count(LogLevel::Warning), c.Warnings);
    }
    EXPECT_EQ(ana.FreePhotos()->front(), Parlune::Npc::NpcPhoto("FREE-01", false, true));
}

TEST_F(NpcSetChatTest, ChatEventsWaitForASelectedCharacter) {
    Launch({{"Ana", 1}});
    NpcModel& ana = Record("Ana");
    {
        Engine::LogCapture log;
        ChatState(ChatState::Begin);
        ChatState(ChatState::Enter);
        ChatState(ChatState::Restart);
        ChapterEnd();
        set->OnPhotoShowed("ANA-01");
        Raise<Parlune::Types::ITypingStartListener>([](auto& listener) { listener.OnTypingStart("hi"); });
        CutOffline(3600);
        EXPECT_EQ(log.Count(LogLevel::Warning), 7u);
    }
    EXPECT_TRUE(ana.IsNew() && ana.IsOnline() && !ana.IsChapterInProgress());
    EXPECT_EQ(ana.StoryProgress(), 0);

    set->OnNpcSelected(ana);
    ChatState(ChatState::Begin);
    EXPECT_FALSE(ana.IsNew());
    CutOffline(3600); // online already: nothing to shorten
    EXPECT_EQ(ana.BackToOnlineTime(), DateTime());
    EXPECT_TRUE(_center->Scheduled().empty());

    Raise<Parlune::Types::ITypingStartListener>([](auto& listener) { listener.OnTypingStart("See you <3"); });
    Raise<Parlune::Types::IDateStateListener>(
        [](auto& listener) { listener.OnDateStateChanged(Parlune::Types::DateState::End); }); // saves everything
    // This launch builds new records, so ana above no longer belongs to the roster and the checks
    // look her up again. The phrase can only have come from the save.
    Launch({{"Ana", 1}});
    EXPECT_EQ(Record("Ana").LastPhrase(), "See you <3");
    EXPECT_FALSE(Record("Ana").IsNew());
}

} // namespace

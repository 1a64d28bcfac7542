/*
 * Drives the push scheduler through a launched scene and reads the result back from the
 * notification centre. A notification is identified by its fire time, so scheduling, replacing and
 * cancelling all turn on that one value. The tests take their times from the scene's clock, and a
 * notification is delivered once that clock has passed its time and a frame has run.
 */
#include "NotificationTestScene.h"
#include "economy/notifications/PushNotification.h"
#include "platform/engine/Log.h"
#include "tests/common/ExpectedErrors.h"

#include <algorithm>

namespace {

using namespace NotificationTesting;
using Engine::DateTime;
using Engine::LogLevel;
using Engine::TimeSpan;
using Parlune::PushNotification;

class PushSchedulerTest : public NotificationScene {
protected:
    // Keeps the order in which the centre lists its entries, so the comparisons below check order
    // as well as content.
    std::vector<std::string> ScheduledTitles() const {
        std::vector<std::string> titles;
        for (const auto& entry : _center->Scheduled()) {
            titles.push_back(entry.Notification.Title);
        }
        return titles;
    }
};

TEST_F(PushSchedulerTest, ANotificationIsScheduledReplacedCancelledAndDelivered) {
    Launch();
    const DateTime backOnline = now + TimeSpan::FromHours(1);
    Engine::LogCapture log;
    _scheduler->ScheduleNpcOnlineNotification("Corvina", backOnline);
    ASSERT_EQ(_center->Scheduled().size(), 1u);
    const auto& entry = _center->Scheduled().front();
    EXPECT_EQ(entry.Id, PushNotification::GetIdByFireTime(backOnline));
    EXPECT_EQ(entry.ChannelId, "npc_want_chat");
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(entry.Notification, (::Services::LocalNotification{"Corvina sent you a message.", "View!", backOnline}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Push scheduled: "));

    // The same fire time is the same notification: the later one replaces it.
    _scheduler->ScheduleNpcWantToKeepChatNotification("Corvina", backOnline);
    EXPECT_EQ(ScheduledTitles(), std::vector<std::string>{"Corvina wants to keep chating!"});
    // The earlier text "View!" is gone too: the whole entry is replaced, not only its title.
    EXPECT_EQ(_center->Scheduled().front().Notification.Text, "");

    const DateTime later = now + TimeSpan::FromHours(2);
    _scheduler->ScheduleNpcOnlineNotification("Lysa", later);
    _scheduler->UnscheduleNotification(backOnline);
    _scheduler->UnscheduleNotification(now + TimeSpan::FromHours(5)); // never scheduled: nothing happens
    EXPECT_EQ(ScheduledTitles(), std::vector<std::string>{"Lysa sent you a message."});
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    // The clock goes one second past the fire time so that Lysa's entry is due. Corvina's was
    // cancelled, so one delivery is expected.
    now = later + TimeSpan::FromSeconds(1);
    Engine::FrameLoop::Step(1.0); // the pump delivers once a second while the game runs
    EXPECT_TRUE(_center->Scheduled().empty());
    ASSERT_EQ(_center->Displayed().size(), 1u);
    EXPECT_EQ(_center->Displayed().front().Notification.Title, "Lysa sent you a message.");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Lysa sent you a message."));
    const auto events = RecordedEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "delivered"), 1);
}

TEST_F(PushSchedulerTest, TwoFireTimesThatOnceCollidedStayTwoNotifications) {
    Launch();
    // Month and day written without padding run together as "113" for both dates (1 and 13, 11 and
    // 3), and the time of day is equal. An id made from those digits alone would be the same for
    // both.
    const DateTime january(2027, 1, 13, 9, 5, 7);
    const DateTime november(2026, 11, 3, 9, 5, 7);
    _scheduler->ScheduleNpcOnlineNotification("Corvina", november);
    _scheduler->ScheduleNpcOnlineNotification("Lysa", january);
    EXPECT_EQ(ScheduledTitles(), (std::vector<std::string>{"Corvina sent you a message.", "Lysa sent you a message."}));

    _scheduler->UnscheduleNotification(november);
    EXPECT_EQ(ScheduledTitles(), std::vector<std::string>{"Lysa sent you a message."});
}

TEST_F(PushSchedulerTest, TheTitleCanStartWithThePlayersName) {
    struct Case {
        const char* Name;
        bool AddPlayerName;
        const char* Title;
    };
    // The flag alone decides about the prefix: with an empty name the comma and space still
    // appear.
    for (const Case& c : {Case{"Odalie", true, "Odalie, You daily reward is available."},
                          Case{"", true, ", You daily reward is available."},
                          Case{"Odalie", false, "You daily reward is available."}}) {
        playerName = c.Name;
        Launch();
        PushNotification daily;
        daily.SetTitle("You daily reward is available.");
        daily.SetText("Collect!");
        daily.SetFireTime(now + TimeSpan::FromDays(1));
        _scheduler->ScheduleNotification(daily, c.AddPlayerName);
        ASSERT_EQ(_center->Scheduled().size(), 1u);
        EXPECT_EQ(_center->Scheduled().front().Notification.Title, c.Title);
        // Takes this case's entry away so that it cannot count towards the single entry the next
        // case expects.
        _scheduler->UnscheduleNotification(daily.FireTime());
    }
}

TEST_F(PushSchedulerTest, WithoutANotificationServiceNothingIsScheduled) {
    const Testing::ExpectedErrors expectedErrors;
    // Capturing begins before the launch, so an error logged during start-up is seen as well as
    // one from the schedule call.
    Engine::LogCapture log;
    Launch(false);
    _scheduler->ScheduleNpcOnlineNotification("Corvina", now + TimeSpan::FromHours(1));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't find service"));
    EXPECT_TRUE(_center->Scheduled().empty());
}

} // namespace

/*
 * Checks a notification centre that keeps its schedule, its channels and a record of events in a
 * folder. A test opens a centre over its own temporary folder, schedules notifications at times
 * counted from one fixed moment, and compares the lists the centre reports with the record on
 * disk. Opening another centre over the same folder plays a restart, so what that centre knows has
 * come from the files. The time of delivery is passed to DeliverDue, so nothing waits for a real
 * clock.
 */
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/services/notifications/LocalNotificationCenter.h"
#include "tests/common/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using Engine::DateTime;
using Engine::LogLevel;
using Engine::TimeSpan;
using Services::LocalNotification;
using Services::LocalNotificationCenter;
using Services::NotificationChannel;
using Strings = std::vector<std::string>;

class NotificationCenterTest : public ::testing::Test {
protected:
    // Ends the centre while `now`, which its clock reads through `this`, still exists.
    void TearDown() override { _center.reset(); }

    // A new centre over the test's folder, as a new run of the game would make it.
    LocalNotificationCenter& Open(bool permissionGranted = true) {
        // The old centre must go first: the assignment alone would build the new one over the
        // folder while the old one still lived. References from an earlier Open dangle from here
        // on.
        _center.reset();
        _center = std::make_unique<LocalNotificationCenter>(
            LocalNotificationCenter::Options{_folder, permissionGranted, [this] { return now; }});
        return *_center;
    }
    LocalNotificationCenter& OpenWithChannel(bool permissionGranted = true) {
        LocalNotificationCenter& center = Open(permissionGranted);
        center.RegisterNotificationChannel(channel);
        return center;
    }
    // Reads the record while the centre may still be open, so it sees what has reached the file by
    // then. A missing file gives an empty list; a line that is not JSON or has no "event" throws
    // and fails the test.
    Strings RecordedEvents() const {
        Strings events;
        std::ifstream in(_folder / LocalNotificationCenter::RECORD_FILENAME);
        for (std::string line; std::getline(in, line);) {
            events.push_back(nlohmann::json::parse(line).at("event").get<std::string>());
        }
        return events;
    }
    static Strings Titles(const std::vector<Services::NotificationEntry>& entries) {
        Strings titles;
        for (const auto& entry : entries) {
            titles.push_back(entry.Notification.Title);
        }
        return titles;
    }

    DateTime now{2026, 3, 5, 12, 0, 0};
    NotificationChannel channel{
        "npc_want_chat", "Npc Notifications", "Npc Notifications", 3, false, false, false, false, {}};
    Testing::TemporaryFolder _temporary{"parlune-notifications"};
    // Initialised from _temporary, so it must stay declared after it.
    const std::filesystem::path& _folder = _temporary.Path();
    std::unique_ptr<LocalNotificationCenter> _center;
};

TEST_F(NotificationCenterTest, TheScheduleAndItsChannelsSurviveARestartExactly) {
    LocalNotificationCenter& center = OpenWithChannel();
    // 90,061,234.5 ms is 25 h 1 min 1.2345 s, a fire time with a part below the millisecond.
    const DateTime first = now + TimeSpan::FromMilliseconds(90'061'234.5);
    const DateTime second = now + TimeSpan::FromHours(2);
    // The later one is sent first, so the order checked below cannot come from the order of
    // sending.
    ASSERT_TRUE(center.SendNotification({"Later", "", first}, "npc_want_chat", 1));
    ASSERT_TRUE(center.SendNotification({"Sooner", "View!", second}, "npc_want_chat", 2));
    // A copy, still usable after Open has destroyed the centre it came from.
    const auto scheduled = center.Scheduled();
    EXPECT_EQ(Titles(scheduled), (Strings{"Sooner", "Later"})) << "kept in fire-time order";

    LocalNotificationCenter& reopened = Open();
    // Compares whole entries, so a fire time rounded on its way to the file would fail here.
    EXPECT_EQ(reopened.Scheduled(), scheduled);
    ASSERT_NE(reopened.FindChannel("npc_want_chat"), nullptr);
    EXPECT_EQ(*reopened.FindChannel("npc_want_chat"), channel);
}

TEST_F(NotificationCenterTest, ANotificationNeedsARegisteredChannel) {
    LocalNotificationCenter& center = Open();
    Engine::LogCapture log;
    EXPECT_FALSE(center.SendNotification({"Hello", "", now}, "npc_want_chat", 7));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the channel \"npc_want_chat\" is not registered"));
    EXPECT_TRUE(center.Scheduled().empty());
}

TEST_F(NotificationCenterTest, DueNotificationsAreDeliveredInOrderAndReplaceWhatIsShownUnderTheirId) {
    LocalNotificationCenter& center = OpenWithChannel();
    center.SendNotification({"A", "", now + TimeSpan::FromMinutes(2)}, "npc_want_chat", 1);
    center.SendNotification({"B", "", now + TimeSpan::FromMinutes(1)}, "npc_want_chat", 2);
    center.SendNotification({"C", "", now + TimeSpan::FromMinutes(30)}, "npc_want_chat", 3);
    EXPECT_EQ(center.DeliverDue(now), 0);
    Engine::LogCapture log;
    // At 12:02 both B (12:01) and A (12:02) are due: a fire time equal to the given time counts. C
    // waits for 12:30.
    EXPECT_EQ(center.DeliverDue(now + TimeSpan::FromMinutes(2)), 2);
    EXPECT_EQ(Titles(center.Displayed()), (Strings{"B", "A"}));
    EXPECT_EQ(Titles(center.Scheduled()), Strings{"C"});
    EXPECT_EQ(log.Count(LogLevel::Info, "Notification delivered on \"npc_want_chat\""), 2u);

    // Id 1 is still on display as "A", so this delivery replaces that entry and the list stays at
    // two.
    center.SendNotification({"A again", "", now + TimeSpan::FromMinutes(3)}, "npc_want_chat", 1);
    center.DeliverDue(now + TimeSpan::FromMinutes(3));
    EXPECT_EQ(Titles(center.Displayed()), (Strings{"B", "A again"}));

    center.CancelAllDisplayedNotifications();
    EXPECT_TRUE(center.Displayed().empty());
    EXPECT_EQ(Titles(center.Scheduled()), Strings{"C"});
    EXPECT_TRUE(center.CancelNotification(3));
    EXPECT_FALSE(center.CancelNotification(3));
    // The second cancel found nothing and returned false, yet it is recorded like the first. The
    // early DeliverDue with nothing due left no line.
    EXPECT_EQ(RecordedEvents(),
              (Strings{"channelRegistered", "scheduled", "scheduled", "scheduled", "delivered", "delivered",
                       "scheduled", "delivered", "displayedCleared", "cancelled", "cancelled"}));
}

TEST_F(NotificationCenterTest, WithoutThePermissionDueNotificationsAreSuppressed) {
    LocalNotificationCenter& center = OpenWithChannel(false);
    EXPECT_FALSE(center.HasUserAuthorizedPermission("android.permission.ACCESS_NOTIFICATION_POLICY"));
    center.SendNotification({"A", "", now}, "npc_want_chat", 1);
    // A suppressed notification is not counted as delivered, but it does leave the schedule, so it
    // is not tried again later.
    EXPECT_EQ(center.DeliverDue(now), 0);
    EXPECT_TRUE(center.Displayed().empty());
    EXPECT_TRUE(center.Scheduled().empty());
    EXPECT_EQ(RecordedEvents().back(), "suppressed");
}

TEST_F(NotificationCenterTest, ThePermissionComesFromTheSettings) {
    Engine::Settings settings;
    EXPECT_TRUE(LocalNotificationCenter::OptionsFromSettings(settings).PermissionGranted);
    settings.Set("notifications.permissionGranted", false);
    EXPECT_FALSE(LocalNotificationCenter::OptionsFromSettings(settings).PermissionGranted);
}

TEST_F(NotificationCenterTest, AnUnreadableScheduleIsSetAsideAndTheCentreStartsEmpty) {
    std::filesystem::create_directories(_folder);
    // The temporary stream closes at the end of this statement, so the text is on disk before Open
    // reads it.
    std::ofstream(_folder / LocalNotificationCenter::STATE_FILENAME) << "{ not json";
    Engine::LogCapture log;
    LocalNotificationCenter& center = Open();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be read"));
    EXPECT_TRUE(center.Scheduled().empty());
    EXPECT_TRUE(std::filesystem::exists(_folder / "notifications.json.damaged"));
}

} // namespace

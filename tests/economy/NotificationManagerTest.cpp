/*
 * Runs the notification service and the push scheduler against a notification centre of the test's
 * own, and checks the channel, what survives a restart, the logged time and the permission
 * request. Launch stands for a start of the game: it builds a new centre over the same folder, so
 * scheduled notifications pass from one run to the next through files. The centre works from the
 * fixture's clock and permission field, so the tests set these before they launch or step a frame.
 */
#include "NotificationTestScene.h"
#include "economy/notifications/PermissionTools.h"
#include "economy/notifications/PushNotification.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "tests/common/ExpectedErrors.h"

namespace {

using namespace NotificationTesting;
using Engine::DateTime;
using Engine::LogLevel;
using Engine::TimeSpan;
using Parlune::NotificationManager;

class NotificationManagerTest : public NotificationScene {};

TEST_F(NotificationManagerTest, ItServesWhileEnabledOnItsOneChannel) {
    const Testing::ExpectedErrors expectedErrors;
    Launch();
    EXPECT_EQ(Parlune::Core::ServiceLocator::GetService<Parlune::INotificationService>(), _service);
    const ::Services::NotificationChannel* channel = _center->FindChannel("npc_want_chat");
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(*channel,
              (::Services::NotificationChannel{
                  "npc_want_chat", "Npc Notifications", "Npc Notifications", 3, false, false, false, false, {}}));
    // An inactive object takes its service out of the locator, so the same lookup now gives null.
    _service->GetGameObject().SetActive(false);
    Engine::LogCapture log;
    EXPECT_EQ(Parlune::Core::ServiceLocator::GetService<Parlune::INotificationService>(), nullptr);
}

TEST_F(NotificationManagerTest, ARestartClearsWhatWasShownButKeepsWhatIsScheduled) {
    Launch();
    const DateTime soon = now + TimeSpan::FromMinutes(10);
    const DateTime whileClosed = now + TimeSpan::FromHours(3);
    const DateTime tomorrow = now + TimeSpan::FromDays(1);
    _scheduler->ScheduleNpcOnlineNotification("Corvina", soon);
    _scheduler->ScheduleNpcOnlineNotification("Lysa", whileClosed);
    _scheduler->ScheduleNpcWantToKeepChatNotification("Mireille", tomorrow);
    // The test moves the clock first, and the frame that follows delivers Corvina's notification.
    now = soon;
    Engine::FrameLoop::Step(1.0);
    ASSERT_EQ(_center->Displayed().size(), 1u);

    now = whileClosed + TimeSpan::FromHours(1); // the game was closed meanwhile: the device showed Lysa's
    Launch();
    EXPECT_TRUE(_center->Displayed().empty());
    // Tomorrow's notification is the one left: 6 March at 12:00:00, which gives the id 306120000.
    ASSERT_EQ(_center->Scheduled().size(), 1u);
    EXPECT_EQ(_center->Scheduled().front().Id, Parlune::PushNotification::GetIdByFireTime(tomorrow));
}

TEST_F(NotificationManagerTest, TheLogShowsTheFireTimeInTheCulturesGeneralForm) {
    struct Case {
        const char* Culture;
        DateTime Time;
        const char* Text;
    };
    // In en-US hour 14 becomes 2 PM and hour 0 becomes 12 AM, while de-DE here gives a year-first
    // form with 24 hours.
    for (const Case& c : {Case{"en-US", DateTime(2026, 3, 5, 14, 7, 9), "3/5/2026 2:07:09 PM"},
                          Case{"en-US", DateTime(2026, 12, 31, 0, 30, 0), "12/31/2026 12:30:00 AM"},
                          Case{"de-DE", DateTime(2026, 3, 5, 14, 7, 9), "2026-03-05 14:07:09"}}) {
        Engine::Application::SetCultureName(c.Culture);
        EXPECT_EQ(NotificationManager::GeneralDateTime(c.Time), c.Text) << c.Culture;
    }
    Engine::ProcessState::ResetAll();
}

TEST_F(NotificationManagerTest, ThePermissionIsAskedForOnlyWhenMissing) {
    // The granted run comes first, so no earlier request can be in the record when zero is
    // expected.
    for (bool granted : {true, false}) {
        // Launch copies this into the centre's options, so it has to be set before.
        permissionGranted = granted;
        Launch();
        auto& tools = Engine::SceneManager::GetActiveScene()->Root(0).AddComponent<Parlune::Tools::PermissionTools>();
        tools.SetNotificationCenter(*_center);
        Engine::LogCapture log;
        tools.CheckForPushPermission();
        EXPECT_EQ(log.Contains(LogLevel::Info, "HAS"), granted);
        const auto events = RecordedEvents();
        EXPECT_EQ(std::count(events.begin(), events.end(), "permissionRequested"), granted ? 0 : 1);
    }
}

} // namespace

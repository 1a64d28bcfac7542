/*
 * Hands the game's notifications to the device facility and keeps itself in the service registry
 * while enabled. Start prepares the channel that ScheduleNotification later names, and each call
 * to the facility goes through Center. Scheduling and cancelling are linked only by the id
 * computed from the fire time; no list of pending notifications is kept here.
 */
#include "economy/notifications/NotificationManager.h"

#include "economy/notifications/PushNotification.h"
#include "foundation/services/ServiceLocator.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/services/notifications/LocalNotificationCenter.h"

#include <cstdio>

namespace Parlune {

::Services::LocalNotificationCenter& NotificationManager::Center() const {
    // Chosen anew on each call. A replacement centre has to be set before Start, because the
    // channel is registered only there.
    return _center != nullptr ? *_center : ::Services::LocalNotificationCenter::Instance();
}

void NotificationManager::OnEnable() {
    RegisterService();
}

void NotificationManager::OnDisable() {
    UnregisterService();
}

void NotificationManager::Start() {
    ::Services::LocalNotificationCenter& center = Center();
    // Android does not show a notification whose channel has not been created, so this has to
    // happen before one is due.
    center.RegisterNotificationChannel(_notificationChannel);
    center.CancelAllDisplayedNotifications();
}

void NotificationManager::ScheduleNotification(const PushNotification& pushNotification) {
    ::Services::LocalNotification notification{pushNotification.Title(), pushNotification.Text(),
                                               pushNotification.FireTime()};
    Center().SendNotification(notification, CHANNEL_ID, pushNotification.Id());
    Engine::Log::Info("Push scheduled: " + GeneralDateTime(pushNotification.FireTime()));
}

void NotificationManager::UnscheduleNotification(Engine::DateTime dateTime) {
    // The time must match the scheduled one down to the second; its year and fraction do not
    // matter.
    Center().CancelNotification(PushNotification::GetIdByFireTime(dateTime));
}

void NotificationManager::RegisterService() {
    Core::ServiceLocator::AddService<INotificationService>(this);
}

void NotificationManager::UnregisterService() {
    Core::ServiceLocator::RemoveService<INotificationService>();
}

std::string NotificationManager::GeneralDateTime(Engine::DateTime dateTime) {
    char text[48];
    if (Engine::Application::CultureName() == "en-US") {
        // "3/5/2026 2:07:09 PM"
        const int hour12 = dateTime.Hour() % 12 == 0 ? 12 : dateTime.Hour() % 12;
        // Hours 0 and 12 both read as 12, so five past midnight gives "12:05:00 AM" and noon gives
        // "12:00:00 PM".
        std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d %s", dateTime.Month(), dateTime.Day(), dateTime.Year(),
                      hour12, dateTime.Minute(), dateTime.Second(), dateTime.Hour() < 12 ? "AM" : "PM");
    } else {
        // Other cultures read the unambiguous form "2026-03-05 14:07:09".
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", dateTime.Year(), dateTime.Month(),
                      dateTime.Day(), dateTime.Hour(), dateTime.Minute(), dateTime.Second());
    }
    return text;
}

} // namespace Parlune

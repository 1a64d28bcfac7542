#pragma once

#include "economy/notifications/INotificationService.h"
#include "platform/engine/Component.h"
#include "platform/services/notifications/NotificationChannel.h"

#include <string>

namespace Services {
class LocalNotificationCenter;
}

namespace Parlune {

// The notification service: sends the game's notifications to the device's local-notification facility on
// the one channel "npc_want_chat".
//
// While enabled it is registered as INotificationService; callers need it enabled before their first
// scheduling call. When it starts it registers the channel and removes the notifications of the game that
// are displayed in the notification area (scheduled ones stay). The platform's answers are ignored.
// Main thread only.
class NotificationManager : public Engine::Component, public INotificationService {
public:
    static constexpr const char* CHANNEL_ID = "npc_want_chat";
    static constexpr const char* CHANNEL_NAME = "Npc Notifications";
    static constexpr const char* CHANNEL_DESCRIPTION = "Npc Notifications";

    // The facility to talk to (borrowed; it must outlive this component). Unset: the game's one.
    void SetNotificationCenter(::Services::LocalNotificationCenter& center) { _center = &center; }
    const ::Services::NotificationChannel& Channel() const { return _notificationChannel; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Sends the notification on the channel under its id, then logs "Push scheduled: <fire time>".
    void ScheduleNotification(const PushNotification& pushNotification) override;
    void UnscheduleNotification(Engine::DateTime dateTime) override;

    void RegisterService() override;
    void UnregisterService() override;

    // The fire time as the log line shows it: the current culture's general date and time.
    static std::string GeneralDateTime(Engine::DateTime dateTime);

private:
    ::Services::LocalNotificationCenter& Center() const;

    ::Services::NotificationChannel _notificationChannel{CHANNEL_ID,
                                                         CHANNEL_NAME,
                                                         CHANNEL_DESCRIPTION,
                                                         ::Services::NotificationChannel::DEFAULT_IMPORTANCE,
                                                         false,
                                                         false,
                                                         false,
                                                         false,
                                                         {}};
    ::Services::LocalNotificationCenter* _center = nullptr;
};

} // namespace Parlune

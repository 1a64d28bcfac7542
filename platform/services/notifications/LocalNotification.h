#pragma once

#include "platform/engine/DateTime.h"

#include <string>

namespace Services {

// One local notification as the game hands it to the platform: what it says and when it is shown.
// Every other option (icons, repeat, group) stays at the platform's default.
struct LocalNotification {
    std::string Title;
    std::string Text;
    Engine::DateTime FireTime; // compared with the platform's clock as it is: no time-zone conversion

    bool operator==(const LocalNotification&) const = default;
};

// A notification the platform holds under its id: scheduled and waiting for its fire time, or delivered
// and displayed in the notification area.
struct NotificationEntry {
    int Id = 0;
    std::string ChannelId;
    LocalNotification Notification;

    bool operator==(const NotificationEntry&) const = default;
};

} // namespace Services

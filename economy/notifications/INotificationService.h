#pragma once

#include "foundation/services/IGameService.h"
#include "platform/engine/DateTime.h"

namespace Parlune {

class PushNotification;

// The device's local notifications as the game uses them, reached through ServiceLocator.
class INotificationService : public Core::IGameService {
public:
    // Schedules the notification under its id (its fire time), replacing one scheduled under that id.
    virtual void ScheduleNotification(const PushNotification& pushNotification) = 0;
    // Cancels the scheduled notification whose id is that of the fire time; nothing scheduled is no error.
    virtual void UnscheduleNotification(Engine::DateTime dateTime) = 0;
};

} // namespace Parlune

#pragma once

#include "economy/notifications/INotificationService.h"
#include "foundation/services/IPlayerInfoService.h"
#include "foundation/services/LazyService.h"
#include "platform/engine/Component.h"
#include "platform/engine/DateTime.h"

#include <string>

namespace Parlune {

class PushNotification;

// The scene component through which game code schedules and cancels local notifications: the two
// character notifications ready-made, any other one built by the caller, with the player's name in front
// of its title when asked.
//
// It holds no state of its own: the notification service and the player profile are resolved on first
// successful use and kept. Without a registered notification service the registry logs the miss and
// nothing is scheduled or cancelled. Main thread only.
class PushScheduler : public Engine::Component {
public:
    static constexpr const char* NPC_ONLINE_TITLE = " sent you a message.";
    static constexpr const char* NPC_ONLINE_TEXT = "View!";
    static constexpr const char* NPC_WANT_TO_KEEP_CHAT_TITLE = " wants to keep chating!";

    // "<npcName> sent you a message." / "View!", without the player's name.
    void ScheduleNpcOnlineNotification(const std::string& npcName, Engine::DateTime fireTime);
    // "<npcName> wants to keep chating!" with an empty text, without the player's name.
    void ScheduleNpcWantToKeepChatNotification(const std::string& npcName, Engine::DateTime fireTime);
    // Schedules the caller's notification; with addPlayerName its title becomes "<player name>, <title>"
    // (the name as the profile holds it, possibly empty).
    void ScheduleNotification(PushNotification pushNotification, bool addPlayerName);
    // Cancels the notification of that fire time.
    void UnscheduleNotification(Engine::DateTime fireTime);

private:
    Core::LazyService<INotificationService> _notificationService;
    Core::LazyService<Services::IPlayerInfoService> _playerInfo;
};

} // namespace Parlune

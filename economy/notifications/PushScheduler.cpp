/*
 * Builds notifications and forwards them to the notification service. Both character methods fill
 * one and pass it to ScheduleNotification, the single place where a title can gain the player's
 * name and where scheduling reaches the service. Cancelling needs only the fire time.
 */
#include "economy/notifications/PushScheduler.h"

#include "economy/notifications/PushNotification.h"

namespace Parlune {

void PushScheduler::ScheduleNpcOnlineNotification(const std::string& npcName, Engine::DateTime fireTime) {
    PushNotification notification;
    notification.SetTitle(npcName + NPC_ONLINE_TITLE);
    notification.SetText(NPC_ONLINE_TEXT);
    // The fire time is also the identity: a second notification for the same second, whatever its
    // kind or character, replaces this one.
    notification.SetFireTime(fireTime);
    ScheduleNotification(std::move(notification), false);
}

void PushScheduler::ScheduleNpcWantToKeepChatNotification(const std::string& npcName, Engine::DateTime fireTime) {
    PushNotification notification;
    notification.SetTitle(npcName + NPC_WANT_TO_KEEP_CHAT_TITLE);
    notification.SetText("");
    notification.SetFireTime(fireTime);
    ScheduleNotification(std::move(notification), false);
}

void PushScheduler::ScheduleNotification(PushNotification pushNotification, bool addPlayerName) {
    if (addPlayerName) {
        Services::IPlayerInfoService* playerInfo = _playerInfo.Service();
        const std::string playerName = playerInfo != nullptr ? playerInfo->PlayerName() : std::string();
        // The parameter is the method's own copy, so the caller's notification keeps its title.
        pushNotification.SetTitle(playerName + ", " + pushNotification.Title());
    }
    if (INotificationService* service = _notificationService.Service()) {
        service->ScheduleNotification(pushNotification);
    }
}

void PushScheduler::UnscheduleNotification(Engine::DateTime fireTime) {
    if (INotificationService* service = _notificationService.Service()) {
        service->UnscheduleNotification(fireTime);
    }
}

} // namespace Parlune

/*
 * Looks the permission up through the notification centre and raises the system's request only
 * when it is missing; no answer is stored, so each call checks again.
 */
#include "economy/notifications/PermissionTools.h"

#include "platform/engine/Log.h"
#include "platform/services/notifications/LocalNotificationCenter.h"

namespace Parlune::Tools {

void PermissionTools::CheckForPushPermission() {
    ::Services::LocalNotificationCenter& center =
        _center != nullptr ? *_center : ::Services::LocalNotificationCenter::Instance();
    if (center.HasUserAuthorizedPermission(NOTIFICATION_POLICY_PERMISSION)) {
        Engine::Log::Info("HAS");
        return;
    }
    center.RequestUserPermission(NOTIFICATION_POLICY_PERMISSION);
}

} // namespace Parlune::Tools

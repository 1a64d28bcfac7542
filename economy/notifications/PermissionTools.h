#pragma once

#include "platform/engine/Component.h"

namespace Services {
class LocalNotificationCenter;
}

namespace Parlune::Tools {

// Asks for the notification-policy permission, for scene wiring (no game code calls it). Main thread only.
class PermissionTools : public Engine::Component {
public:
    static constexpr const char* NOTIFICATION_POLICY_PERMISSION = "android.permission.ACCESS_NOTIFICATION_POLICY";

    // The facility to ask (borrowed; it must outlive this component). Unset: the game's one.
    void SetNotificationCenter(::Services::LocalNotificationCenter& center) { _center = &center; }

    // Logs "HAS" when the permission is granted; otherwise asks the player for it (the answer is not awaited).
    void CheckForPushPermission();

private:
    ::Services::LocalNotificationCenter* _center = nullptr;
};

} // namespace Parlune::Tools

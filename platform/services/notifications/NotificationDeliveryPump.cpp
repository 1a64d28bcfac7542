/*
 * Drives the notification centre from the frame loop: one delivery at the start, then another
 * whenever enough unscaled time has added up.
 */
#include "platform/services/notifications/NotificationDeliveryPump.h"

#include "platform/engine/Time.h"
#include "platform/services/notifications/LocalNotificationCenter.h"

namespace Services {

LocalNotificationCenter& NotificationDeliveryPump::Center() const {
    return _center != nullptr ? *_center : LocalNotificationCenter::Instance();
}

void NotificationDeliveryPump::Start() {
    Center().DeliverDue();
}

void NotificationDeliveryPump::Update() {
    _sinceDelivery += Engine::Time::UnscaledDeltaTime();
    if (_sinceDelivery < INTERVAL_SECONDS) {
        return;
    }
    // Reset to zero, not reduced by the interval: a 5-second frame causes one delivery, not five.
    _sinceDelivery = 0.0;
    Center().DeliverDue();
}

} // namespace Services

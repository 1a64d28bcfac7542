#pragma once

#include "platform/engine/Component.h"

namespace Services {

class LocalNotificationCenter;

// Lets the notification stand-in deliver what falls due while the game runs, as the device would: on its
// first frame and then once a second of real time it calls DeliverDue on the centre. Put one in the scene
// that runs while notifications may fall due. Main thread only.
class NotificationDeliveryPump : public Engine::Component {
public:
    static constexpr double INTERVAL_SECONDS = 1.0;

    // The centre to drive (borrowed; it must outlive the pump). Unset: LocalNotificationCenter::Instance().
    void SetNotificationCenter(LocalNotificationCenter& center) { _center = &center; }

    void Start() override;
    void Update() override;

private:
    LocalNotificationCenter& Center() const;

    LocalNotificationCenter* _center = nullptr;
    double _sinceDelivery = 0.0;
};

} // namespace Services

#include "economy/notifications/PushNotification.h"

namespace Parlune {

int PushNotification::GetIdByFireTime(Engine::DateTime fireTime) {
    // The value of the zero-padded text "MMddHHmmss", computed without the text.
    return fireTime.Month() * 100'000'000 + fireTime.Day() * 1'000'000 + fireTime.Hour() * 10'000 +
           fireTime.Minute() * 100 + fireTime.Second();
}

} // namespace Parlune

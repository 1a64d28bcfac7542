/*
 * Stores the unread count before raising the event, so handlers that read MessageCount already see
 * the new value.
 */
#include "foundation/types/NotificationData.h"

namespace Parlune {

void NotificationData::SetMessageCount(int count) {
    _messageCount = count;
    OnMessageCountChanged.Invoke(count);
}

} // namespace Parlune

#pragma once

#include "foundation/utils/MulticastEvent.h"

namespace Parlune {

// The number of matched characters with unread messages: written by the character set every second and
// shown by the bottom bar as the chat badge. In memory only; 0 at start.
class NotificationData {
public:
    // Called with the count on every SetMessageCount, also when it did not change.
    MulticastEvent<int> OnMessageCountChanged;

    int MessageCount() const { return _messageCount; }
    void SetMessageCount(int count);

private:
    int _messageCount = 0;
};

} // namespace Parlune

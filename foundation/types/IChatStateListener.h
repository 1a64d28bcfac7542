#pragma once

#include "foundation/events/IGlobalSubscriber.h"
#include "foundation/types/ChatState.h"

namespace Parlune::Types {

// Event-bus listener. A chat was opened, opened for the first time or restarted (see ChatState).
class IChatStateListener : public virtual Parlune::Core::Events::IGlobalSubscriber {
public:
    virtual void OnChatStateChanged(ChatState chatState) = 0;
};

} // namespace Parlune::Types

#pragma once

#include "conversations/StoryController.h"

namespace Parlune::Chat {

// The channel of the date and the onboarding conversation.
class DatingController : public StoryController {
public:
    // Raised by the model when a continue request finds nothing more to show (once per such request).
    MulticastEvent<> OnNoNextMessage;
};

} // namespace Parlune::Chat

#pragma once

#include "conversations/StoryController.h"

namespace Parlune::Chat {

// The channel of the character chat; the chat's end is the chapter end on the event bus.
class InkStoryController : public StoryController {};

} // namespace Parlune::Chat

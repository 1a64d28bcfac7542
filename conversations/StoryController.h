#pragma once

#include "conversations/Message.h"
#include "conversations/MessageRequest.h"
#include "foundation/utils/MulticastEvent.h"

#include <memory>

namespace Parlune::Chat {

// The channel between a story model and its view, which never refer to each other: a shared data asset
// that lives for the whole run, longer than the scene objects on either side.
//
// Model and view subscribe on their first frame with themselves as owner (MulticastEvent): a destroyed
// model or view is never called again, so the subscriptions of every model and view that ever started on
// the channel never dangle. Every call happens synchronously, inside the raising call.
class StoryController {
public:
    virtual ~StoryController() = default;

    // Raised by the model at every step; the view listens.
    MulticastEvent<const std::shared_ptr<Message>&> OnMessageChanged;
    // Raised by the view to ask for a step; the model listens. A runtime error of the step (a choice the
    // story does not offer) reaches the view's call.
    MulticastEvent<const MessageRequest&> OnNextMessageRequest;

protected:
    StoryController() = default;
};

} // namespace Parlune::Chat

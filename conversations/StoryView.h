#pragma once

#include "conversations/Message.h"
#include "conversations/StoryController.h"
#include "platform/engine/Component.h"

#include <memory>

namespace Parlune::Chat {

// Base of the scene components that show a conversation's steps and ask their model for the next one
// through the channel (StoryController).
//
// On its first frame (Start) the view subscribes OnMessageChanged to the channel, tied to itself.
class StoryView : public Engine::Component {
public:
    explicit StoryView(std::shared_ptr<StoryController> storyController);

    void Start() override;
    // Asks for a step: -1 continues, 0 or more takes that choice. Does nothing when no model listens.
    // The answer (OnMessageChanged, or the end of the conversation) arrives before this returns.
    virtual void LoadMessage(int choice);
    // Shows a step. The message object is the model's and is refilled at its next step.
    virtual void OnMessageChanged(const std::shared_ptr<Message>& message) = 0;

    const std::shared_ptr<StoryController>& Controller() const { return _storyController; }

protected:
    std::shared_ptr<StoryController> _storyController;
};

} // namespace Parlune::Chat

#pragma once

#include "conversations/Message.h"
#include "conversations/MessageRequest.h"
#include "conversations/StoryController.h"
#include "platform/engine/Component.h"

#include <memory>
#include <string>

namespace Ink {
class Story;
}

namespace Parlune::Chat {

class DatingController;

// Base of the scene components that own an ink story and answer their view's requests, one step each,
// synchronously, through the channel (StoryController).
//
// On its first frame (Start) the model subscribes LoadMessage to the channel's OnNextMessageRequest, tied
// to itself: once the component is destroyed the channel forgets it.
class StoryModel : public Engine::Component {
public:
    explicit StoryModel(std::shared_ptr<StoryController> storyController);

    void Start() override;
    // Performs one step for the request.
    virtual void LoadMessage(const MessageRequest& messageRequest) = 0;

    const std::shared_ptr<StoryController>& Controller() const { return _storyController; }
    // The current message object (null before the story exists).
    const std::shared_ptr<Message>& CurrentMessage() const { return _message; }

protected:
    // The step of the date and the onboarding: a choice request takes that choice (a request while there
    // is no story logs the choice number and does nothing), a lone offered choice is taken, then the
    // message is refilled and announced through OnMessageChanged, or OnNoNextMessage when the story is over.
    void StepDateStory(Ink::Story* story, const MessageRequest& messageRequest, std::string& lastMessage,
                       DatingController& datingController);

    std::shared_ptr<StoryController> _storyController;
    std::shared_ptr<Message> _message;
};

} // namespace Parlune::Chat

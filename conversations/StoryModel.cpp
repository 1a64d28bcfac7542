/*
 * Connects a model to its channel and holds the step shared by models that play a date-like story.
 * A request arrives through the subscription made in Start, and its result goes out before the
 * request returns.
 */
#include "conversations/StoryModel.h"

#include "conversations/DatingController.h"
#include "conversations/StoryStepping.h"
#include "platform/engine/Log.h"
#include "platform/ink/Story.h"

#include <string>

namespace Parlune::Chat {

StoryModel::StoryModel(std::shared_ptr<StoryController> storyController)
    : _storyController(std::move(storyController)) {}

void StoryModel::Start() {
    if (!_storyController) {
        Engine::Log::Error("Story model on '" + Name() +
                           "' has no story controller; it will never be asked for a step.");
        return;
    }
    _storyController->OnNextMessageRequest.Subscribe(*this,
                                                     [this](const MessageRequest& request) { LoadMessage(request); });
}

void StoryModel::StepDateStory(Ink::Story* story, const MessageRequest& messageRequest, std::string& lastMessage,
                               DatingController& datingController) {
    if (messageRequest.ChoiceNumber != MessageRequest::CONTINUE) {
        if (story == nullptr) {
            Engine::Log::Error(std::to_string(messageRequest.ChoiceNumber));
            return;
        }
        story->ChooseChoiceIndex(messageRequest.ChoiceNumber);
    }
    // A continue request without a story ends here silently, before _message is used.
    if (story == nullptr) {
        return;
    }
    // Must follow the requested choice: run earlier, it could use up the choice that the request's
    // index refers to.
    StoryStepping::ResolveSingleChoice(*story);
    // Needs _message to exist whenever there is a story.
    if (StoryStepping::FillMessage(*story, *_message, lastMessage) != StoryStepping::Step::Nothing) {
        _storyController->OnMessageChanged.Invoke(_message);
    } else {
        datingController.OnNoNextMessage.Invoke();
    }
}

} // namespace Parlune::Chat

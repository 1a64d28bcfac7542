#include "conversations/StoryModel.h"

#include "platform/engine/Log.h"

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

} // namespace Parlune::Chat

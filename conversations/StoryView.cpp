/*
 * Links a view to its channel in both directions: steps come in through the subscription, requests
 * go out through LoadMessage.
 */
#include "conversations/StoryView.h"

#include "conversations/MessageRequest.h"
#include "platform/engine/Log.h"

namespace Parlune::Chat {

StoryView::StoryView(std::shared_ptr<StoryController> storyController) : _storyController(std::move(storyController)) {}

void StoryView::Start() {
    if (!_storyController) {
        Engine::Log::Error("Story view on '" + Name() + "' has no story controller; it will never show a step.");
        return;
    }
    _storyController->OnMessageChanged.Subscribe(
        *this, [this](const std::shared_ptr<Message>& message) { OnMessageChanged(message); });
}

void StoryView::LoadMessage(int choice) {
    // Checked on each call, since the model subscribes on its own first frame, which may come
    // after the view's, and may be destroyed earlier.
    if (!_storyController || !_storyController->OnNextMessageRequest.HasSubscribers()) {
        return;
    }
    MessageRequest request;
    request.ChoiceNumber = choice;
    _storyController->OnNextMessageRequest.Invoke(request);
}

} // namespace Parlune::Chat

/*
 * Builds the onboarding's ink story on the first frame and hands each request to the shared date
 * step.
 */
#include "conversations/OnBoardingModel.h"

#include "platform/engine/Log.h"
#include "platform/ink/Story.h"

namespace Parlune::Chat {

// The base is initialised before the members, so it copies the controller pointer before the
// member moves from it.
OnBoardingModel::OnBoardingModel(std::shared_ptr<DatingController> datingController,
                                 std::shared_ptr<const DatingData> datingData)
    : StoryModel(datingController), _datingController(std::move(datingController)), _datingData(std::move(datingData)) {
}

OnBoardingModel::~OnBoardingModel() = default;

void OnBoardingModel::Start() {
    StoryModel::Start();
    InitializeDate();
}

void OnBoardingModel::InitializeDate() {
    try {
        if (!_datingData || !_datingData->DatingText()) {
            throw Ink::StoryException("the onboarding has no story");
        }
        _story = std::make_unique<Ink::Story>(_datingData->DatingText()->Text);
    } catch (const std::exception& e) {
        Engine::Log::Error("Onboarding story cannot be played: " + std::string(e.what()));
        _story.reset();
        return;
    }
    // Created only once the story exists. Without a story the step returns before it uses the
    // message, so a null one is never dereferenced there.
    _message = std::make_shared<Message>();
}

void OnBoardingModel::LoadMessage(const MessageRequest& messageRequest) {
    StepDateStory(_story.get(), messageRequest, _lastMessage, *_datingController);
}

} // namespace Parlune::Chat

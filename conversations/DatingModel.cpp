/*
 * Connects the date container to the ink runtime. Start subscribes to the container, each fill
 * then builds a fresh story and announces success or failure on the event bus, and LoadMessage
 * steps that story on request. Start must run before the first fill, or that fill goes unheard.
 */
#include "conversations/DatingModel.h"

#include "foundation/events/EventBus.h"
#include "foundation/types/IDateStateListener.h"
#include "platform/engine/Log.h"
#include "platform/ink/Story.h"

namespace Parlune::Chat {

using Core::Events::EventBus;
using Types::DateState;

namespace {

void RaiseDateState(DateState state) {
    EventBus::RaiseEvent<Types::IDateStateListener>(
        [state](Types::IDateStateListener& listener) { listener.OnDateStateChanged(state); });
}

} // namespace

// The base class is initialised first, so it copies the controller pointer before the member
// initialiser moves it away.
DatingModel::DatingModel(std::shared_ptr<DatingController> datingController,
                         std::shared_ptr<DatingContainer> datingContainer)
    : StoryModel(datingController), _datingController(std::move(datingController)),
      _datingContainer(std::move(datingContainer)) {}

DatingModel::~DatingModel() = default;

void DatingModel::Start() {
    StoryModel::Start();
    if (!_datingContainer) {
        Engine::Log::Error("Date model on '" + Name() + "' has no date container; no date can start.");
        return;
    }
    _filledSubscription = _datingContainer->OnDataFilled.Subscribe(*this, [this] { OnDatingDataFilled(); });
}

void DatingModel::OnDestroy() {
    if (_datingContainer) {
        _datingContainer->OnDataFilled.Unsubscribe(_filledSubscription);
    }
}

void DatingModel::OnDatingDataFilled() {
    const auto& text = _datingContainer->DatingText();
    std::unique_ptr<Ink::Story> story;
    // The story is built in a local, so _story is replaced only by one that was parsed. A missing
    // text is thrown as well, to share the failure path below.
    try {
        if (!text) {
            throw Ink::StoryException("the date has no story");
        }
        story = std::make_unique<Ink::Story>(text->Text);
    } catch (const std::exception& e) {
        Engine::Log::Error("Date story '" + (text ? text->Name : std::string()) + "' cannot be played: " + e.what());
        _story.reset();
        _message.reset();
        RaiseDateState(DateState::LoadFailed);
        return;
    }
    // Story and message are both in place before Start is raised, so a listener that reacts at
    // once finds them.
    _story = std::move(story);
    _message = std::make_shared<Message>();
    RaiseDateState(DateState::Start);
}

void DatingModel::LoadMessage(const MessageRequest& messageRequest) {
    StepDateStory(_story.get(), messageRequest, _lastMessage, *_datingController);
}

} // namespace Parlune::Chat

#pragma once

#include "conversations/DatingContainer.h"
#include "conversations/DatingController.h"
#include "conversations/StoryModel.h"

#include <memory>
#include <string>

namespace Ink {
class Story;
}

namespace Parlune::Chat {

// The date scene's story model: builds the date's ink story whenever the date container is filled and
// steps it for the date view, one line or one choice list per request.
//
// On a fill it raises DateState::Start on the event bus, or, when the ink runtime rejects the story text
// (or the date has no story), logs the error and raises DateState::LoadFailed and keeps no story, so the
// date is closed rather than left waiting. A choice point with a single option is taken on the next
// continue request, as the chat does. The story is never saved.
class DatingModel : public StoryModel {
public:
    DatingModel(std::shared_ptr<DatingController> datingController, std::shared_ptr<DatingContainer> datingContainer);
    ~DatingModel() override;

    void Start() override;
    void OnDestroy() override;

    // The stepping rule: a choice request first takes its choice (a request before any story is logged
    // and ignored; an index the story does not offer throws Ink::StoryException and changes nothing); then
    // one line, or every offered choice, is raised as OnMessageChanged, or OnNoNextMessage when nothing is
    // left. A continue request at a choice point gives the same choices again.
    void LoadMessage(const MessageRequest& messageRequest) override;

    bool HasStory() const { return _story != nullptr; }

private:
    void OnDatingDataFilled();

    std::shared_ptr<DatingController> _datingController;
    std::shared_ptr<DatingContainer> _datingContainer;
    std::unique_ptr<Ink::Story> _story;
    std::string _lastMessage;
    uint64_t _filledSubscription = 0;
};

} // namespace Parlune::Chat

#pragma once

#include "conversations/DatingController.h"
#include "conversations/DatingData.h"
#include "conversations/StoryModel.h"

#include <memory>
#include <string>

namespace Ink {
class Story;
}

namespace Parlune::Chat {

// The onboarding conversation's story model: builds its ink story once, on its first frame, and steps it
// with the date's rule (see DatingModel::LoadMessage). A story text the ink runtime rejects is logged and
// leaves the model without a story (requests are then ignored; the player can still skip the onboarding).
// A new onboarding needs a new component. Never saved.
class OnBoardingModel : public StoryModel {
public:
    OnBoardingModel(std::shared_ptr<DatingController> datingController, std::shared_ptr<const DatingData> datingData);
    ~OnBoardingModel() override;

    void Start() override;
    void LoadMessage(const MessageRequest& messageRequest) override;

    bool HasStory() const { return _story != nullptr; }

private:
    void InitializeDate();

    std::shared_ptr<DatingController> _datingController;
    std::shared_ptr<const DatingData> _datingData;
    std::unique_ptr<Ink::Story> _story;
    std::string _lastMessage;
};

} // namespace Parlune::Chat

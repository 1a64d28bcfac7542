#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Color.h"

#include <memory>
#include <string>
#include <string_view>

namespace Parlune::Chat {
class DatingContainer;
class DatingData;
} // namespace Parlune::Chat
namespace Parlune::Npc {
class NpcData;
}

namespace Parlune::Check {

// Walks a date story, checks the date assets for missing parts and starts a date in the running game.
class DatingCheck : public Engine::Component {
public:
    static constexpr int DEFAULT_MAX_STEPS = 500;
    // The player's colours of a started date: the answers and the player's bubbles wear them.
    static constexpr Ui::Color COLOR_A{0.662f, 0.49f, 1.0f, 1.0f};
    static constexpr Ui::Color COLOR_B{0.45f, 0.427f, 1.0f, 1.0f};

    void SetMaxSteps(int maxSteps) { _maxSteps = maxSteps; }
    // The date to walk or start. storyName is the name of its story as its file names it ("MIRA-SOLLEN-DATE2"):
    // the character's name is read from it, up to its first '-'.
    void SetTestDate(std::shared_ptr<const Chat::DatingData> testDate, std::string storyName);
    void SetContainer(Chat::DatingContainer* container) { _container = container; }
    // The holder of the date's character, filled with its record: StartDate gives it the player's colours.
    void SetSelectedNpc(std::shared_ptr<Npc::NpcData> selectedNpc) { _selectedNpc = std::move(selectedNpc); }

    void CheckChoice1() { Check(0); }
    void CheckChoice2() { Check(1); }
    void Check(int choiceNumber);
    // Every date asset of the project but the onboarding, complete or reported.
    void ValidateDateFiled();
    // Plays the test date as the game would: recolours the selected character, then fills the container,
    // whose date view starts it. Outside the running game it only says so.
    void StartDate();

    static std::string DeleteStartCommand(std::string_view message);
    static std::string GetCuttedPrefix(std::string_view prefix, bool cutLeftest, bool cutRightest);

private:
    int _maxSteps = DEFAULT_MAX_STEPS;
    std::shared_ptr<const Chat::DatingData> _testDate;
    std::string _storyName;
    Chat::DatingContainer* _container = nullptr;
    std::shared_ptr<Npc::NpcData> _selectedNpc;
};

} // namespace Parlune::Check

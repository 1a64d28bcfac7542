#pragma once

#include "foundation/save/ISaveable.h"
#include "foundation/types/IDateStateListener.h"
#include "foundation/types/INpcSelectListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

#include <map>
#include <optional>
#include <string>

namespace Parlune::AchievementSystem {

// Counts the dates finished with each character and reports each new largest count (OnMaxDateProgressUpdated),
// so the two-dates-with-one-character achievement grows once for each character's count that passes every count
// before it. The counts survive a restart: saved under "FinishedDates" in "Application" after each finished date
// and read when it starts, and the largest loaded count is where the reports go on from.
//
// While enabled it is registered with the save store and subscribed to the event bus. Main thread only.
class AchievementStatsHelper : public Engine::Component,
                               public Core::ISaveable,
                               public Types::IDateStateListener,
                               public Types::INpcSelectListener {
public:
    static constexpr const char* FINISHED_DATES_KEY = "FinishedDates";

    int MaxDateProgress() const { return _maxDateProgress; }
    const std::map<std::string, int>& NpcFinishedDates() const { return _npcFinishedDates; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    std::string FileName() const override;
    void Save() override;
    void Load() override;

    void OnDateStateChanged(Types::DateState dateState) override;
    void OnNpcSelected(Types::INpcModel& npcModel) override;
    // Counts a finished date of the selected character; without one it warns and counts nothing.
    void AddDateProgress();

    Engine::Event<int> OnMaxDateProgressUpdated;

private:
    int _maxDateProgress = 0;
    std::map<std::string, int> _npcFinishedDates;
    // The name of the last character selected: only the name is needed, and a name cannot dangle.
    std::optional<std::string> _selectedNpc;
};

} // namespace Parlune::AchievementSystem

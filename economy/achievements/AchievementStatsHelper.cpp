/*
 * Tallies finished dates per character from two bus events: a selection sets the current name, and
 * a date's end adds one to that name's count, saves the table and may report a new maximum. The
 * selection has to come before the date's end. Start has to run before counting begins, because
 * Load replaces the whole table.
 */
#include "economy/achievements/AchievementStatsHelper.h"

#include "foundation/events/EventBus.h"
#include "foundation/save/SaveManager.h"
#include "foundation/save/SaveStrings.h"
#include "foundation/types/INpcModel.h"
#include "platform/engine/Log.h"

#include <algorithm>

namespace Parlune::AchievementSystem {

using Core::SaveManager;

void AchievementStatsHelper::OnEnable() {
    Register();
    Core::Events::EventBus::Subscribe(this);
}

void AchievementStatsHelper::OnDisable() {
    Unregister();
    Core::Events::EventBus::Unsubscribe(this);
}

void AchievementStatsHelper::Start() {
    Load();
    // Raises the maximum without invoking the event, so a restart does not report old records
    // again.
    for (const auto& [name, count] : _npcFinishedDates) {
        _maxDateProgress = std::max(_maxDateProgress, count);
    }
}

std::string AchievementStatsHelper::FileName() const {
    return std::string(SaveStrings::Application);
}

void AchievementStatsHelper::Save() {
    SaveManager::Save(FINISHED_DATES_KEY, _npcFinishedDates, SaveStrings::Application);
}

void AchievementStatsHelper::Load() {
    _npcFinishedDates = SaveManager::Load<std::map<std::string, int>>(FINISHED_DATES_KEY, SaveStrings::Application);
}

void AchievementStatsHelper::OnDateStateChanged(Types::DateState dateState) {
    if (dateState == Types::DateState::End) {
        AddDateProgress();
    }
}

void AchievementStatsHelper::OnNpcSelected(Types::INpcModel& npcModel) {
    _selectedNpc = npcModel.NpcName();
}

void AchievementStatsHelper::AddDateProgress() {
    if (!_selectedNpc) {
        Engine::Log::Warning("A date ended with no character selected: it is not counted for any character");
        return;
    }
    // A new name starts from 0, so its first date gives 1. With a maximum of 2, a count going from
    // 1 to 2 reports nothing, and that character's next date reports 3.
    const int count = ++_npcFinishedDates[*_selectedNpc];
    Save();
    if (_maxDateProgress < count) {
        _maxDateProgress = count;
        OnMaxDateProgressUpdated.Invoke(count);
    }
}

} // namespace Parlune::AchievementSystem

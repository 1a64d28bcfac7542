/*
 * Collects a level in a fixed order: its flag, the payment event, then the bus event.
 */
#include "economy/achievements/AchievementLevel.h"

#include "foundation/events/EventBus.h"
#include "foundation/types/IAchievementRewardCollectListener.h"

namespace Parlune::AchievementSystem {

const Engine::ProcessState::Registrar AchievementLevel::_processStateReset("AchievementSystem::AchievementLevel", [] {
    _onRewardCollected.RemoveAllListeners();
});

void AchievementLevel::CollectReward() {
    // Set before the events because the manager's handler saves the collected flags while the
    // first event runs.
    _isCollected = true;
    _onRewardCollected.Invoke(_reward);
    Core::Events::EventBus::RaiseEvent<Types::IAchievementRewardCollectListener>(
        [](Types::IAchievementRewardCollectListener& listener) { listener.OnRewardCollected(); });
}

} // namespace Parlune::AchievementSystem

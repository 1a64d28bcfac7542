#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/ProcessState.h"

namespace Parlune::AchievementSystem {

// One step of an achievement: reached when the total is at least MaxValue, then collected once for Reward gems.
class AchievementLevel {
public:
    AchievementLevel() = default;
    AchievementLevel(int maxValue, int reward) : _maxValue(maxValue), _reward(reward) {}

    int MaxValue() const { return _maxValue; }
    int Reward() const { return _reward; }
    bool IsCollected() const { return _isCollected; }
    void SetIsCollected(bool value) { _isCollected = value; }

    // Marks the level collected, raises OnRewardCollected with the reward (the manager pays and saves), then
    // IAchievementRewardCollectListener on the event bus (the badges follow).
    void CollectReward();

    // Shared by every level; an enabled AchievementManager listens.
    static Engine::Event<int>& OnRewardCollected() { return _onRewardCollected; }

private:
    static const Engine::ProcessState::Registrar _processStateReset;
    static inline Engine::Event<int> _onRewardCollected;

    int _maxValue = 0;
    int _reward = 0;
    bool _isCollected = false;
};

} // namespace Parlune::AchievementSystem

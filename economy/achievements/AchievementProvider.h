#pragma once

#include "economy/achievements/Achievement.h"
#include "economy/achievements/IAchievementProvider.h"
#include "platform/engine/Component.h"

#include <vector>

namespace Parlune::AchievementSystem {

// The scene's achievements, set by the scene before the manager beside it wakes and never changed after.
class AchievementProvider : public Engine::Component, public IAchievementProvider {
public:
    void SetAchievements(std::vector<Achievement> achievements) { _achievements = std::move(achievements); }
    std::vector<IAchievement*> GetAchievements() override;

private:
    std::vector<Achievement> _achievements;
};

} // namespace Parlune::AchievementSystem

#pragma once

#include "economy/achievements/IAchievement.h"

#include <vector>

namespace Parlune::AchievementSystem {

// Where the achievement manager finds the scene's achievements.
class IAchievementProvider {
public:
    virtual ~IAchievementProvider() = default;
    // In the scene's order; valid as long as the provider lives.
    virtual std::vector<IAchievement*> GetAchievements() = 0;
};

} // namespace Parlune::AchievementSystem

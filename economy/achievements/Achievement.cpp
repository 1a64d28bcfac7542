/*
 * Scans an achievement's levels in order, for the first one not collected and for a reached one
 * still waiting.
 */
#include "economy/achievements/Achievement.h"

namespace Parlune::AchievementSystem {

int Achievement::GetUncollectedLevel() const {
    for (size_t i = 0; i < _levels.size(); ++i) {
        if (!_levels[i].IsCollected()) {
            return static_cast<int>(i);
        }
    }
    // Every level is collected, or there are none.
    return -1;
}

bool Achievement::HasUncollectedRewards() const {
    for (const AchievementLevel& level : _levels) {
        if (_totalValue >= level.MaxValue() && !level.IsCollected()) {
            return true;
        }
    }
    return false;
}

} // namespace Parlune::AchievementSystem

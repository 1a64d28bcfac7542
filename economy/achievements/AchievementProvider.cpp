/*
 * Lends out pointers into its own vector, in stored order; replacing that vector would leave
 * earlier pointers dangling.
 */
#include "economy/achievements/AchievementProvider.h"

namespace Parlune::AchievementSystem {

std::vector<IAchievement*> AchievementProvider::GetAchievements() {
    std::vector<IAchievement*> achievements;
    achievements.reserve(_achievements.size());
    for (Achievement& achievement : _achievements) {
        achievements.push_back(&achievement);
    }
    return achievements;
}

} // namespace Parlune::AchievementSystem

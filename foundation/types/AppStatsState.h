#pragma once

namespace Parlune::Types {

// Whether achievement rewards wait to be collected, carried by IAppStatListener. Stored as 32-bit integers;
// never saved.
enum class AppStatsState : int {
    HasUncollectedRewards = 0,  // At least one achievement level is reached and not collected.
    HasNoUncollectedReward = 1, // No reward waits.
};

} // namespace Parlune::Types

#pragma once

namespace Parlune::Types {

// The application statistics that the badges show, handed out as a copy with
// IAfterAppStatsChangedListener. Not saved.
class ApplicationStatsData {
public:
    // An achievement reward waits to be collected.
    bool HasUncollectedAchievementRewards() const { return _hasUncollectedAchievementRewards; }
    void SetHasUncollectedAchievementRewards(bool value) { _hasUncollectedAchievementRewards = value; }

private:
    bool _hasUncollectedAchievementRewards = false;
};

} // namespace Parlune::Types

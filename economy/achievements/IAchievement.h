#pragma once

#include "economy/achievements/AchievementLevel.h"
#include "economy/achievements/AchievementType.h"

#include <string>
#include <vector>

namespace Parlune::AchievementSystem {

// An achievement as the manager and the screen see it.
class IAchievement {
public:
    virtual ~IAchievement() = default;
    virtual AchievementType GetAchievementType() const = 0;
    // "#" stands for the shown level's threshold.
    virtual const std::string& Caption() const = 0;
    virtual int TotalValue() const = 0;
    // In ascending order of MaxValue.
    virtual std::vector<AchievementLevel>& Levels() = 0;
    // The index of the first level not collected; -1 when all are.
    virtual int GetUncollectedLevel() const = 0;
    virtual void AddTotalValue(int value) = 0;
    // Whether some level is reached and not collected.
    virtual bool HasUncollectedRewards() const = 0;
};

} // namespace Parlune::AchievementSystem

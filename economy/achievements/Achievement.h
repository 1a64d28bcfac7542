/*
 * Holds one achievement's running total and its levels in memory, behind the IAchievement
 * interface. Levels hands out the vector itself, so loading saved flags or collecting a level
 * changes this object directly. The total and the collected flags are independent: adding to the
 * total never marks a level.
 */
#pragma once

#include "economy/achievements/IAchievement.h"

namespace Parlune::AchievementSystem {

// An achievement of the scene's data: its type, caption, starting total and levels.
class Achievement : public IAchievement {
public:
    Achievement() = default;
    Achievement(AchievementType type, std::string caption, std::vector<AchievementLevel> levels, int totalValue = 0)
        : _achievementType(type), _caption(std::move(caption)), _totalValue(totalValue), _levels(std::move(levels)) {}

    AchievementType GetAchievementType() const override { return _achievementType; }
    const std::string& Caption() const override { return _caption; }
    int TotalValue() const override { return _totalValue; }
    std::vector<AchievementLevel>& Levels() override { return _levels; }
    int GetUncollectedLevel() const override;
    // Adds without any bound: 5 on a total of 20 gives 25, and a negative value lowers it.
    void AddTotalValue(int value) override { _totalValue += value; }
    bool HasUncollectedRewards() const override;

private:
    AchievementType _achievementType = AchievementType::CompleteDate;
    std::string _caption;
    int _totalValue = 0;
    std::vector<AchievementLevel> _levels;
};

} // namespace Parlune::AchievementSystem

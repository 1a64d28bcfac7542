/*
 * Maps each achievement type to the fixed text that starts its save keys, so changing a returned
 * string, even its spelling, would lose touch with values saved under the old one.
 */
#include "economy/achievements/AchievementType.h"

namespace Parlune::AchievementSystem {

std::string ToString(AchievementType type) {
    switch (type) {
    case AchievementType::CompleteDate:
        return "CompleteDate";
    case AchievementType::CompleteFirstChapters:
        return "CompleteFirstChapters";
    case AchievementType::OpenFreePhotos:
        return "OpenFreePhotos";
    case AchievementType::FillLoveScales:
        return "FillLoveScales";
    case AchievementType::GetMactches:
        return "GetMactches";
    case AchievementType::BuyPhotos:
        return "BuyPhotos";
    case AchievementType::AttendDates:
        return "AttendDates";
    case AchievementType::SelectPremiumOptions:
        return "SelectPremiumOptions";
    case AchievementType::CompleteTwoDatesWithOneNpc:
        return "CompleteTwoDatesWithOneNpc";
    }
    // The switch has no default, so a compiler can warn about a member left out; a value such as 9
    // ends up here and gives "9".
    return std::to_string(static_cast<int>(type));
}

} // namespace Parlune::AchievementSystem

#pragma once

#include <string>

namespace Parlune::AchievementSystem {

// What an achievement counts; every counted event adds exactly 1. The member names are the save keys' prefixes.
enum class AchievementType : int {
    CompleteDate = 0,               // a date ended
    CompleteFirstChapters = 1,      // a character's first chapter ended
    OpenFreePhotos = 2,             // a free chat photo was opened
    FillLoveScales = 3,             // the chat's relation bar filled a heart at the highest relation so far
    GetMactches = 4,                // a match
    BuyPhotos = 5,                  // a chat photo bought with gems
    AttendDates = 6,                // a date ended (the same event as CompleteDate)
    SelectPremiumOptions = 7,       // a paid chat answer, extra-paid chat answer or paid date answer
    CompleteTwoDatesWithOneNpc = 8, // a new largest number of dates finished with one character
};

// The member's name ("CompleteDate"); the number in decimal for a value outside the enumeration.
std::string ToString(AchievementType type);

} // namespace Parlune::AchievementSystem

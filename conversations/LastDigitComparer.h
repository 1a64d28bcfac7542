#pragma once

#include "platform/assets/TextAsset.h"

#include <optional>
#include <string_view>

namespace Parlune::Tools {

// Orders chapter story assets by the number formed by the first run of digits in their names
// ("ANNA-CH2" before "ANNA-CH10"). Used when chapter lists are authored; nothing orders chapters at run time.
class LastDigitComparer {
public:
    // The number of the first run of digits, or nullopt when the name has none (such names sort first).
    static std::optional<unsigned long long> NumberIn(std::string_view name);

    // Strict weak order: true when a's number is smaller than b's. Equal numbers are equal.
    bool operator()(const Assets::TextAsset& a, const Assets::TextAsset& b) const;
    // -1, 0 or 1, as a three-way comparison.
    static int Compare(std::string_view a, std::string_view b);
};

} // namespace Parlune::Tools

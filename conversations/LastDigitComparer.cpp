/*
 * Reduces each name to an optional number and lets the ordering of std::optional do the rest: an
 * empty one is less than any value, and two empty ones are equal.
 */
#include "conversations/LastDigitComparer.h"

#include <limits>

namespace Parlune::Tools {

std::optional<unsigned long long> LastDigitComparer::NumberIn(std::string_view name) {
    size_t at = 0;
    while (at < name.size() && (name[at] < '0' || name[at] > '9')) {
        ++at;
    }
    if (at == name.size()) {
        return std::nullopt;
    }
    unsigned long long number = 0;
    constexpr auto MAX = std::numeric_limits<unsigned long long>::max();
    for (; at < name.size() && name[at] >= '0' && name[at] <= '9'; ++at) {
        const unsigned digit = static_cast<unsigned>(name[at] - '0');
        // The test comes before the multiplication, so the number stops at MAX instead of
        // wrapping. Once there it stays, so runs too large for the type compare equal.
        number = number > (MAX - digit) / 10 ? MAX : number * 10 + digit;
    }
    return number;
}

int LastDigitComparer::Compare(std::string_view a, std::string_view b) {
    const auto left = NumberIn(a);
    const auto right = NumberIn(b);
    if (left == right) {
        return 0;
    }
    return left < right ? -1 : 1;
}

bool LastDigitComparer::operator()(const Assets::TextAsset& a, const Assets::TextAsset& b) const {
    return Compare(a.Name, b.Name) < 0;
}

} // namespace Parlune::Tools

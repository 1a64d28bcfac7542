#pragma once

namespace Korvex::Extentions {

// How StringExtentions::CaseInsensitiveContains compares. The game has one culture for comparisons, so the
// culture forms behave as the ordinal ones; "IgnoreCase" folds case as StringExtentions describes.
enum class StringComparison {
    CurrentCulture,
    CurrentCultureIgnoreCase,
    InvariantCulture,
    InvariantCultureIgnoreCase,
    Ordinal,
    OrdinalIgnoreCase,
};

} // namespace Korvex::Extentions

#pragma once

#include "foundation/utils/StringComparison.h"

#include <string>
#include <string_view>

namespace Korvex::Extentions {

// Text search and replace used by the story parsing and the captions. Texts are UTF-8.
//
// Ignoring case folds upper to lower case for ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic letters
// (every fold keeps a letter's byte length, so positions in the folded text are positions in the original).
// Other characters and invalid UTF-8 bytes compare as they are.
class StringExtentions {
public:
    // True when `value` occurs in `text` under the comparison; an empty `value` is always contained.
    static bool CaseInsensitiveContains(std::string_view text, std::string_view value,
                                        StringComparison stringComparison);

    // Replaces every occurrence of `toReplace` in `text`, found without regard to case, by `replace`, from left
    // to right without overlaps. Both texts are LITERAL: character and player names go in here, and neither is
    // ever read as a pattern. An empty `toReplace` returns `text` unchanged.
    static std::string CaseInsenitiveReplace(std::string_view text, std::string_view toReplace,
                                             std::string_view replace);

    // The number of occurrences of `substring` in `text` (case-sensitive), counted from left to right without
    // overlaps. LITERAL, as CaseInsenitiveReplace: no text is ever read as a pattern. An empty `substring`
    // occurs 0 times.
    static int GetSubstringCount(std::string_view text, std::string_view substring);

    // Replaces the last occurrence of `find` in `source` (case-sensitive) by `replace`; returns `source`
    // unchanged when `find` does not occur or is empty.
    static std::string ReplaceLastOccurrence(std::string_view source, std::string_view find, std::string_view replace);

    // `text` with its letters folded to lower case, as the case-insensitive operations compare them.
    static std::string FoldCase(std::string_view text);
};

} // namespace Korvex::Extentions

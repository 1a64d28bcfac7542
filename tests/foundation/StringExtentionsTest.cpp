#include "foundation/utils/StringExtentions.h"

#include "foundation/utils/CollectionExtensions.h"

#include <array>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

using Korvex::Extentions::CollectionExtensions;
using Korvex::Extentions::StringComparison;
using Korvex::Extentions::StringExtentions;

namespace {

struct ContainsCase {
    const char* Text;
    const char* Value;
    StringComparison Comparison;
    bool Expected;
};

TEST(StringExtentionsTest, CaseInsensitiveContains) {
    const auto ignoreCase = StringComparison::CurrentCultureIgnoreCase;
    const ContainsCase cases[] = {
        {"player: hello", "Player:", ignoreCase, true},
        {"PLAYER: hello", "player:", ignoreCase, true},
        {"Narrator: hello", "Player:", ignoreCase, false},
        {"any line", "", ignoreCase, true},
        {"", "", ignoreCase, true},
        {"", "a", ignoreCase, false},
        {"ÉLODIE écrit", "élodie", ignoreCase, true},
        {"Ça va", "ÇA", ignoreCase, true},
        {"ДОБРО", "добро", ignoreCase, true},
        {"Player: hello", "player:", StringComparison::Ordinal, false},
        {"Player: hello", "Player:", StringComparison::CurrentCulture, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringExtentions::CaseInsensitiveContains(c.Text, c.Value, c.Comparison), c.Expected)
            << "'" << c.Value << "' in '" << c.Text << "'";
    }
}

struct ReplaceCase {
    const char* Text;
    const char* ToReplace;
    const char* Replace;
    const char* Expected;
};

TEST(StringExtentionsTest, CaseInsenitiveReplaceIsLiteralAndReplacesEveryOccurrence) {
    const ReplaceCase cases[] = {
        {"x&PAID y", "&Paid", "", "x y"},
        {"Hi Corvina, CORVINA and corvina!", "Corvina", "Ann", "Hi Ann, Ann and Ann!"},
        // Names are plain text: characters with a meaning in patterns stay what they are, on both sides.
        {"a.b axb", ".", "-", "a-b axb"},
        {"Mr (Smith)? yes", "(SMITH)?", "$1 \\0", "Mr $1 \\0 yes"},
        {"C++ fan", "c++", "Dana", "Dana fan"},
        {"[Jo]*", "[jo]*", "Zoé", "Zoé"},
        {"no match here", "Corvina", "Ann", "no match here"},
        {"aaa", "aa", "b", "ba"},
        {"ab", "a", "aa", "aab"},
        {"ÉLODIE dit bonjour", "élodie", "Zoé", "Zoé dit bonjour"},
        {"keep", "", "x", "keep"},
        {"", "x", "y", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringExtentions::CaseInsenitiveReplace(c.Text, c.ToReplace, c.Replace), c.Expected)
            << "'" << c.ToReplace << "' in '" << c.Text << "'";
    }
}

TEST(StringExtentionsTest, GetSubstringCountIsLiteralCaseSensitiveAndWithoutOverlaps) {
    const struct {
        const char* Text;
        const char* Substring;
        int Expected;
    } cases[] = {
        {"CH1CH2CH3", "CH", 3},   {"ch1CH2", "CH", 1}, {"aaaa", "aa", 2}, {"a.b axb", ".", 1},
        {"(x)? (x)?", "(x)?", 2}, {"abc", "", 0},      {"", "a", 0},      {"ab", "abc", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringExtentions::GetSubstringCount(c.Text, c.Substring), c.Expected)
            << "'" << c.Substring << "' in '" << c.Text << "'";
    }
}

TEST(StringExtentionsTest, ReplaceLastOccurrence) {
    const ReplaceCase cases[] = {
        {"CH1CH2", "CH", "", "CH12"},   {"CH1CH2", "XY", "", "CH1CH2"}, {"aXbX", "X", "Yz", "aXbYz"},
        {"abcABC", "abc", "x", "xABC"}, {"abc", "", "z", "abc"},        {"", "a", "b", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringExtentions::ReplaceLastOccurrence(c.Text, c.ToReplace, c.Replace), c.Expected)
            << "'" << c.ToReplace << "' in '" << c.Text << "'";
    }
}

TEST(StringExtentionsTest, FoldCaseFoldsLettersAndKeepsEverythingElseByteForByte) {
    EXPECT_EQ(StringExtentions::FoldCase("ÀÉÎ ĀŁŽŸ ΑΩ ДЁ Abc"), "àéî āłžÿ αω дё abc");
    EXPECT_EQ(StringExtentions::FoldCase("× İ ß 7!"), "× İ ß 7!");
    const std::string broken = "A\xC3"
                               "B\xFF\x80";
    EXPECT_EQ(StringExtentions::FoldCase(broken), "a\xC3"
                                                  "b\xFF\x80");
}

struct IndexCase {
    int Count;
    int Index;
    int Next;
    int Previous;
};

TEST(CollectionExtensionsTest, WrapAroundIndexes) {
    const IndexCase cases[] = {
        {3, 0, 1, 2}, {3, 1, 2, 0}, {3, 2, 0, 1}, {1, 0, 0, 0}, {0, 0, 0, 0}, {0, 5, 0, 0}, {3, -2, -1, -3},
    };
    for (const auto& c : cases) {
        const std::vector<int> items(static_cast<size_t>(c.Count));
        EXPECT_EQ(CollectionExtensions::GetNextIndex(items, c.Index), c.Next) << c.Count << "/" << c.Index;
        EXPECT_EQ(CollectionExtensions::GetPreviousIndex(items, c.Index), c.Previous) << c.Count << "/" << c.Index;
    }
    const std::array<const char*, 3> names{"a", "b", "c"};
    EXPECT_EQ(CollectionExtensions::GetNextIndex(std::span<const char* const>(names), 2), 0);
    EXPECT_EQ(CollectionExtensions::GetPreviousIndex(names, 0), 2);
}

} // namespace

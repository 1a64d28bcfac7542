/*
 * Checks how markup is split into styled runs and how those runs are measured with fixed-width
 * characters. The measuring test feeds on the parser's output, so a parsing error can fail it too.
 */
#include "platform/ui/MonospaceTextMeasurer.h"
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

using Ui::Color;
using Ui::RichText;
using Ui::TextRun;

namespace {

TEST(RichTextTest, TagsBecomeStyledRunsAndInlineSprites) {
    const auto runs =
        RichText::Parse("Hi <b>there <color=#FF000080>you</color></b><sprite name=\"heart\"> <size=40>!</size>");
    // The sprite and the single space after it are runs of their own. The count is asserted first
    // because the lines below index up to 5.
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0], (TextRun{"Hi ", false, false, std::nullopt, std::nullopt, {}}));
    EXPECT_EQ(runs[1], (TextRun{"there ", true, false, std::nullopt, std::nullopt, {}}));
    EXPECT_EQ(runs[2].Text, "you");
    EXPECT_TRUE(runs[2].Bold);
    ASSERT_TRUE(runs[2].Color.has_value());
    EXPECT_FLOAT_EQ(runs[2].Color->R, 1.0f);
    // The last two hex digits are the alpha: 0x80 is 128, so about 0.502.
    EXPECT_NEAR(runs[2].Color->A, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(runs[3].SpriteName, "heart");
    EXPECT_EQ(runs[4].Text, " ");
    EXPECT_EQ(runs[5].Size, 40.0f);
    EXPECT_EQ(RichText::PlainText(runs), "Hi there you !");
}

TEST(RichTextTest, WhatIsNoTagStaysTextAsTyped) {
    // A sprite tag with a name adds nothing to the plain text, while one with an empty name is
    // kept as typed.
    const struct {
        const char* Input;
        const char* Plain;
    } cases[] = {
        {"a < b and c > d", "a < b and c > d"},
        {"<3 <i>so</i> much", "<3 so much"},
        {"<color=#XYZ>odd</color>", "<color=#XYZ>odd</color>"}, // a bad colour opens nothing, closes nothing
        {"<u>not ours</u>", "<u>not ours</u>"},
        {"</b>stray", "</b>stray"},
        {"<sprite=smile><sprite name=>", "<sprite name=>"},
        {"open <", "open <"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RichText::PlainText(RichText::Parse(c.Input)), c.Plain) << c.Input;
    }
}

TEST(MonospaceTextMeasurerTest, MeasuresLinesAndWrapsAtWords) {
    const Ui::MonospaceTextMeasurer measurer;
    // When wrapped at 120, "longer-word z" would need 140, so it breaks; the width is then 11 * 10
    // = 110, without the space at the break.
    const auto runs = RichText::Parse("ab cd<sprite=x>\nlonger-word <size=40>z</size>");
    // Unwrapped: "ab cd" + sprite = 5 * 10 + 20 = 70; "longer-word z" = 12 * 10 + 20 = 140; lines 24 + 48.
    EXPECT_EQ(measurer.Measure(runs, 20, 0), Ui::Vector2(140, 72));
    // Wrapped at 120: the 11-character word fits, the big "z" goes to a third line.
    EXPECT_EQ(measurer.Measure(runs, 20, 120), Ui::Vector2(110, 24 + 24 + 48));
    // No runs measure as zero height, not as one empty line.
    EXPECT_EQ(measurer.Measure({}, 20, 0), Ui::Vector2(0, 0));
}

} // namespace

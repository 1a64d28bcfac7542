#include "platform/desktop/ShapeBuilder.h"
#include "platform/desktop/TextLayout.h"
#include "platform/desktop/Viewport.h"

#include <cmath>
#include <gtest/gtest.h>

using Desktop::ShapeBuilder;
using Desktop::Viewport;

TEST(ViewportTest, FitsThePortraitScreenWithBarsOnTheSpareSides) {
    struct Case {
        int Width, Height;
        Viewport Expected;
    };
    // The phone's 1080 x 1920 pixels, at half size in the default window.
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960, 1.0f, 0.5f}},    // the default window: no bars
        {1000, 960, {230, 0, 540, 960, 1.0f, 0.5f}}, // wider: bars left and right
        {540, 1200, {0, 120, 540, 960, 1.0f, 0.5f}}, // taller: bars above and below
        {0, 960, {0, 0, 0, 0, 1.0f, 1.0f}},          // minimised to nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Viewport::Fit(c.Width, c.Height, 1080, 1920), c.Expected) << c.Width << " x " << c.Height;
    }
}

TEST(ViewportTest, MapsWindowPointsToScreenPixelsFlippedAndThroughTheBars) {
    // A 2x display: 500 x 480 points are 1000 x 960 pixels, the 1080 x 1920 screen is 540 x 960 pixels from
    // x = 230.
    const Viewport viewport = Viewport::Fit(1000, 960, 1080, 1920, 2.0f);
    const Ui::Vector2 topLeft = viewport.WindowToScreen({115, 0});
    EXPECT_FLOAT_EQ(topLeft.X, 0.0f);
    EXPECT_FLOAT_EQ(topLeft.Y, 1920.0f);
    const Ui::Vector2 topRight = viewport.WindowToScreen({385, 0});
    EXPECT_FLOAT_EQ(topRight.X, 1080.0f) << "the window's size does not change the screen's pixels";
    const Ui::Vector2 inBar = viewport.WindowToScreen({50, 480});
    EXPECT_LT(inBar.X, 0.0f);
    EXPECT_FLOAT_EQ(inBar.Y, 0.0f);
    const Ui::Vector2 back = viewport.ScreenToOutput({20, 40});
    EXPECT_FLOAT_EQ(back.X, 240.0f);
    EXPECT_FLOAT_EQ(back.Y, 940.0f);
    const Ui::Vector2 there = viewport.WindowToScreen({back.X / 2.0f, back.Y / 2.0f});
    EXPECT_FLOAT_EQ(there.X, 20.0f) << "the two mappings undo each other";
    EXPECT_FLOAT_EQ(there.Y, 40.0f);
}

namespace {

float Area(const ShapeBuilder::Polygon& polygon) {
    return std::fabs(ShapeBuilder::SignedArea2(polygon)) * 0.5f;
}

float Area(const std::vector<ShapeBuilder::Polygon>& pieces) {
    float total = 0.0f;
    for (const auto& piece : pieces) {
        total += Area(piece);
    }
    return total;
}

} // namespace

TEST(ShapeBuilderTest, RoundedRectanglesKeepTheirPointCountAndLoseTheCorners) {
    const Ui::Rect rect{0, 0, 200, 100};
    const auto square = ShapeBuilder::RoundedRect(rect, {}, 4);
    EXPECT_EQ(square.size(), 20u);
    EXPECT_NEAR(Area(square), 20000.0f, 0.5f);
    EXPECT_GT(ShapeBuilder::SignedArea2(square), 0.0f) << "counter-clockwise";

    // Radii beyond half the shorter side are clamped: the ends become half circles of radius 50.
    const auto pill = ShapeBuilder::RoundedRect(rect, {500, 500, 500, 500}, 64);
    EXPECT_NEAR(Area(pill), 100.0f * 100.0f + 3.14159f * 50.0f * 50.0f, 20.0f);
    // An inset shape for an outline has as many points as the outer one.
    EXPECT_EQ(ShapeBuilder::RoundedRect(rect, {30, 0, 30, 0}, 4, 10).size(), square.size());
}

TEST(ShapeBuilderTest, FillsCoverTheirShareOfTheShape) {
    const Ui::Rect rect{0, 0, 100, 100};
    const auto shape = ShapeBuilder::RoundedRect(rect, {}, 1);
    struct Case {
        Ui::Image::FillMethod Method;
        float Amount;
        float Area;
    };
    // Radial amounts at whole eighths of a turn, where the share of a square is the share of the turn.
    const Case cases[] = {
        {Ui::Image::FillMethod::None, 0.3f, 10000},       {Ui::Image::FillMethod::Horizontal, 0.3f, 3000},
        {Ui::Image::FillMethod::Vertical, 0.75f, 7500},   {Ui::Image::FillMethod::Radial360, 0.125f, 1250},
        {Ui::Image::FillMethod::Radial360, 0.625f, 6250}, {Ui::Image::FillMethod::Radial360, 1.0f, 10000},
        {Ui::Image::FillMethod::Horizontal, -1.0f, 0}};
    for (const Case& c : cases) {
        for (bool clockwise : {true, false}) {
            EXPECT_NEAR(Area(ShapeBuilder::Fill(shape, rect, c.Method, c.Amount, clockwise)), c.Area, 1.0f)
                << static_cast<int>(c.Method) << " " << c.Amount;
        }
    }
}

namespace {

// Every character is half its size wide, a line 1.2 sizes high.
class FixedMetrics : public Desktop::IFontMetrics {
public:
    float Width(std::string_view text, bool bold, bool, float size) const override {
        return static_cast<float>(text.size()) * size * (bold ? 0.6f : 0.5f);
    }
    float LineHeight(float size) const override { return size * 1.2f; }
    float Ascent(float size) const override { return size; }
};

std::vector<Ui::TextRun> Runs(std::initializer_list<Ui::TextRun> runs) {
    return runs;
}

Ui::TextRun Plain(std::string text, bool bold = false) {
    Ui::TextRun run;
    run.Text = std::move(text);
    run.Bold = bold;
    return run;
}

Ui::TextRun Sprite(std::string name) {
    Ui::TextRun run;
    run.SpriteName = std::move(name);
    return run;
}

} // namespace

TEST(TextLayoutTest, WrapsAtSpacesAndBreaksAtNewlines) {
    const FixedMetrics metrics;
    // 10 units a character at size 20: "hello world" is 110 wide.
    auto lines = Desktop::TextLayout::Lay(Runs({Plain("hello world again\nend")}), 20, 120, metrics);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Pieces[0].Text, "hello world");
    EXPECT_EQ(lines[1].Pieces[0].Text, "again") << "the space at the break is dropped";
    EXPECT_EQ(lines[2].Pieces[0].Text, "end");
    EXPECT_FLOAT_EQ(Desktop::TextLayout::Size(lines).Y, 72.0f);

    // A word longer than the line overflows it whole.
    lines = Desktop::TextLayout::Lay(Runs({Plain("a extraordinarily b")}), 20, 60, metrics);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FLOAT_EQ(lines[1].Width, 150.0f);
}

TEST(TextLayoutTest, KeepsStyledPartsOfAWordTogetherAndSpritesAsWideAsTheLine) {
    const FixedMetrics metrics;
    const auto lines = Desktop::TextLayout::Lay(
        Runs({Plain("go "), Plain("sun", true), Plain("day "), Sprite("emo_sun")}), 20, 0, metrics);
    ASSERT_EQ(lines.size(), 1u);
    const auto& pieces = lines[0].Pieces;
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces[0].Text, "go ");
    EXPECT_EQ(pieces[1].Text, "sun");
    EXPECT_FLOAT_EQ(pieces[1].X, 30.0f);
    EXPECT_FLOAT_EQ(pieces[1].Width, 36.0f);
    EXPECT_EQ(pieces[2].Text, "day ");
    EXPECT_TRUE(pieces[3].IsSprite());
    EXPECT_FLOAT_EQ(pieces[3].Width, 24.0f);
    EXPECT_FLOAT_EQ(lines[0].Width, 30.0f + 36.0f + 40.0f + 24.0f);
}

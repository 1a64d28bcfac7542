/*
 * Builds small scenes on the off-screen canvas, takes a screenshot and compares single pixels with
 * the colours expected there. Elements are placed in canvas units from the lower-left corner, and
 * the samples use the same units except where the bars outside the canvas are read by output
 * pixel. The screenshot is a snapshot: a scene must be complete, and its sprites loaded by running
 * frames, before it is taken. Sample points keep clear of edges, and colours match within a
 * tolerance, so smoothing and rounding do not decide a result.
 */
#include "DesktopTestScene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

namespace {

// Colours are 0xRRGGBB without alpha, the form in which the fixture returns a pixel.
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t RED = 0xFF0000;
constexpr uint32_t GREEN = 0x00FF00;
constexpr uint32_t BLUE = 0x0000FF;
constexpr uint32_t BLACK = 0x000000;

// Whether every channel is within `tolerance` of the expected colour.
bool Near(uint32_t pixel, uint32_t expected, int tolerance = 8) {
    for (int shift : {0, 8, 16}) {
        // The channels become signed before they are subtracted. As unsigned values, 0x00 minus
        // 0xFF would wrap round instead of giving -255.
        const int a = static_cast<int>((pixel >> shift) & 0xFF), b = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - b) > tolerance) {
            return false;
        }
    }
    return true;
}

// Uses the default tolerance of 8 a channel, so 0x808080 accepts 0x78 to 0x88, and prints the
// pixel in hex when a match fails.
MATCHER_P(IsColor, expected, "") {
    *result_listener << "pixel is 0x" << std::hex << arg;
    return Near(arg, expected);
}

} // namespace

TEST_F(DesktopTest, PanelsDrawInTreeOrderWithLaterSiblingsOnTop) {
    Engine::GameObject& back = Panel("Back", {100, 100}, {300, 300}, {1, 0, 0});
    Panel(back, "Child", {100, 100}, {100, 100}, {0, 0, 1}); // 200..300 on the canvas
    Panel("Front", {350, 100}, {100, 100}, {0, 1, 0});       // overlaps Back's right edge
    // Two ways of not being drawn: this object is inactive as a whole, while the next one stays
    // active and has its image component switched off. Both would show black over the white
    // background.
    Engine::GameObject& hidden = Panel("Hidden", {500, 500}, {100, 100});
    hidden.SetActive(false);
    Panel("Disabled", {500, 700}, {100, 100}).GetComponent<Ui::Image>()->SetEnabled(false);
    Shoot();

    EXPECT_THAT(CanvasPixel(150, 150), IsColor(RED));
    EXPECT_THAT(CanvasPixel(250, 250), IsColor(BLUE));
    // x = 375 lies in the strip from 350 to 400 that both panels cover, so green here proves that
    // the later sibling wins.
    EXPECT_THAT(CanvasPixel(375, 150), IsColor(GREEN));
    EXPECT_THAT(CanvasPixel(550, 550), IsColor(WHITE));
    EXPECT_THAT(CanvasPixel(550, 750), IsColor(WHITE));
    EXPECT_THAT(CanvasPixel(50, 50), IsColor(WHITE)); // the background
}

TEST_F(DesktopTest, RoundedCornersOutlinesAndGradientsShapeTheImage) {
    Ui::Image& card = *Panel("Card", {100, 100}, {400, 400}, {1, 0, 0}).GetComponent<Ui::Image>();
    card.SetCornerRadii({80, 80, 80, 80});
    Ui::Image& framed = *Panel("Framed", {520, 100}, {180, 180}, Ui::Color::White()).GetComponent<Ui::Image>();
    framed.SetOutline(Ui::Color::Black(), 20);
    Engine::GameObject& fade = Panel("Fade", {520, 600}, {180, 400}, Ui::Color::White());
    fade.AddComponent<Ui::Gradient>().SetColors({1, 0, 0}, {0, 0, 1});
    Shoot();

    // The point is 4 units in from both edges. The corner's circle has its centre at (180, 420),
    // about 107 units away, well beyond the radius of 80. A square corner would be red here.
    EXPECT_THAT(CanvasPixel(104, 496), IsColor(WHITE)) << "the corner is cut round";
    EXPECT_THAT(CanvasPixel(300, 496), IsColor(RED)) << "the top edge between the corners is kept";
    EXPECT_THAT(CanvasPixel(300, 300), IsColor(RED));
    // x = 526 is 6 units inside the left edge at 520, within the 20-unit outline. The next sample
    // is the middle of the panel, which keeps its own colour.
    EXPECT_THAT(CanvasPixel(526, 190), IsColor(BLACK)) << "the outline lies inside the edge";
    EXPECT_THAT(CanvasPixel(610, 190), IsColor(WHITE));
    // Both samples lie 10 units from an end of the 400-unit panel, where an even fade has gone
    // 2.5% of the way and the main channel is still near 249.
    const uint32_t top = CanvasPixel(610, 990), bottom = CanvasPixel(610, 610);
    EXPECT_GT((top >> 16) & 0xFF, 220u) << "Color1 at the top";
    EXPECT_GT(bottom & 0xFF, 220u) << "Color2 at the bottom";
}

TEST_F(DesktopTest, FillAmountShowsOnlyItsPart) {
    // The radial cases pin down where the fill starts and which way it runs: a clockwise quarter
    // covers the upper right, a counter-clockwise one the upper left, and three clockwise quarters
    // leave just the upper left empty.
    struct Case {
        Ui::Image::FillMethod Method;
        float Amount;
        bool Clockwise;
        Ui::Vector2 Filled;
        Ui::Vector2 Empty;
    };
    // Points are relative to the lower-left corner of each case's 200 x 200 square.
    const Case cases[] = {
        {Ui::Image::FillMethod::Horizontal, 0.5f, true, {40, 100}, {160, 100}},
        {Ui::Image::FillMethod::Vertical, 0.25f, true, {100, 20}, {100, 100}},
        {Ui::Image::FillMethod::Radial360, 0.25f, true, {160, 160}, {40, 160}},
        {Ui::Image::FillMethod::Radial360, 0.25f, false, {40, 160}, {160, 160}},
        {Ui::Image::FillMethod::Radial360, 0.75f, true, {40, 40}, {40, 160}},
        {Ui::Image::FillMethod::Horizontal, 0.0f, true, {0, 0}, {100, 100}},
    };
    // Lays the squares out three to a row, 230 units apart across and 300 up, so they do not
    // touch. Case 4 is in column 1 of row 1, at (250, 400).
    auto origin = [](size_t i) {
        return Ui::Vector2{20.0f + 230.0f * static_cast<float>(i % 3), 100.0f + 300.0f * static_cast<float>(i / 3)};
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        Ui::Image& image =
            *Panel("Fill" + std::to_string(i), origin(i), {200, 200}, {1, 0, 0}).GetComponent<Ui::Image>();
        image.SetFillMethod(cases[i].Method);
        image.SetFillAmount(cases[i].Amount);
        image.SetFillClockwise(cases[i].Clockwise);
    }
    Shoot();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Ui::Vector2 o = origin(i);
        const Case& c = cases[i];
        // A fill of zero has no filled point to check; the one in its case is a filler.
        if (c.Amount > 0.0f) {
            EXPECT_THAT(CanvasPixel(o.X + c.Filled.X, o.Y + c.Filled.Y), IsColor(RED)) << "case " << i;
        }
        EXPECT_THAT(CanvasPixel(o.X + c.Empty.X, o.Y + c.Empty.Y), IsColor(WHITE)) << "case " << i;
    }
}

TEST_F(DesktopTest, CanvasGroupAlphaBlendsTheSubtree) {
    Engine::GameObject& group = Panel("Group", {100, 100}, {400, 400}, Ui::Color::Black());
    group.AddComponent<Ui::CanvasGroup>().SetAlpha(0.5f);
    Panel(group, "Inner", {100, 100}, {100, 100}, {1, 0, 0});
    Shoot();

    // Half black over white gives 255 / 2, about 0x80.
    EXPECT_THAT(CanvasPixel(150, 150), IsColor(0x808080));
    // Red is (255 + 128) / 2 = 0xBF and the other channels are 128 / 2 = 0x40. The alpha thus
    // applies to the panel and its child one after the other; fading the group as one flat picture
    // would give 0xFF8080 instead.
    EXPECT_THAT(CanvasPixel(250, 250), IsColor(0xBF4040)) << "half red over the half black over white";
}

TEST_F(DesktopTest, RectMaskClipsItsSubtree) {
    Engine::GameObject& viewport = Panel("Viewport", {100, 100}, {300, 300}, Ui::Color::White());
    viewport.AddComponent<Ui::RectMask>();
    Panel(viewport, "Content", {-50, 150}, {400, 400}, {0, 0, 1}); // 50..450 x 250..650 on the canvas
    Shoot();

    // All three samples lie on the content panel, so without the mask each would be blue. The mask
    // covers 100 to 400 both ways, which leaves out x = 75 and y = 500.
    EXPECT_THAT(CanvasPixel(200, 300), IsColor(BLUE));
    EXPECT_THAT(CanvasPixel(75, 300), IsColor(WHITE)) << "left of the mask";
    EXPECT_THAT(CanvasPixel(200, 500), IsColor(WHITE)) << "above the mask";
}

TEST_F(DesktopTest, SpritesAndTextShowWhatTheyHold) {
    // A 16 x 16 green picture in a catalogue of its own, shown by an image and inline in a text.
    const std::filesystem::path folder = TestTempPath("content");
    std::filesystem::create_directories(folder);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 0, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(picture, (folder / "dot.png").string().c_str()), 0);
    SDL_FreeSurface(picture);
    // The temporary stream closes at the end of the statement, so the catalogue is fully written
    // before it is loaded. The picture's name in it is relative to the same folder.
    std::ofstream(folder / "catalogue.json") << R"({"assets": {"dot": {"file": "dot.png", "type": "Sprite"}}})";
    ASSERT_TRUE(Assets::AssetStore::Instance().LoadCatalogue(folder / "catalogue.json"));

    Panel("Picture", {100, 1000}, {200, 200}, Ui::Color::White()).GetComponent<Ui::Image>()->LoadSprite("dot");
    Engine::GameObject& label = canvasObject->CreateChild("Label");
    // Anchors and pivot all sit at the lower-left corner, so the position and size below give the
    // box 100 to 620 by 400 to 600, the area scanned for glyphs further down.
    auto& rect = label.AddComponent<Ui::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({100, 400});
    rect.SetSizeDelta({520, 200});
    Ui::Text& text = label.AddComponent<Ui::Text>();
    text.SetFontSize(60);
    text.SetText("Hello <sprite name=dot>");
    runner->Frame(0.02); // the first drawing asks for the inline sprite
    runner->Frame(0.02); // the loads complete
    Shoot();

    EXPECT_THAT(CanvasPixel(200, 1100), IsColor(GREEN));
    int dark = 0, green = 0;
    // Two canvas units are one window pixel, so the scan reads the label's area pixel by pixel and
    // the counts are in window pixels.
    for (float x = 100; x < 620; x += 2) {
        for (float y = 400; y < 600; y += 2) {
            const uint32_t pixel = CanvasPixel(x, y);
            // Smoothed glyph edges are grey, so the text gets a wider tolerance than the flat
            // green sprite.
            dark += Near(pixel, BLACK, 60) ? 1 : 0;
            green += Near(pixel, GREEN, 30) ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 100) << "the glyphs are drawn";
    EXPECT_GT(green, 50) << "the inline sprite is drawn";
    // Real glyph widths: a W is much wider than an i in the window's font.
    const Ui::ITextMeasurer& measurer = Ui::Text::Measurer();
    Ui::TextRun wide, narrow;
    wide.Text = "WWWW";
    narrow.Text = "iiii";
    // A measurer with one fixed width a character would give equal widths; the factor of two rules
    // that out.
    EXPECT_GT(measurer.Measure({wide}, 40, 0).X, measurer.Measure({narrow}, 40, 0).X * 2.0f);
}

TEST_F(DesktopTest, ABlurredImageShowsOnlyBroadColoursAndThePlainOneStaysSharp) {
    // A 64 x 64 checkerboard of 4-pixel black and white squares, shown twice at 256 units (a square is 8 output
    // pixels): blurred on the left, drawn first, and plain on the right from the same cached picture.
    const std::filesystem::path folder = TestTempPath("content");
    std::filesystem::create_directories(folder);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 64; y += 4) {
        for (int x = 0; x < 64; x += 4) {
            const SDL_Rect square{x, y, 4, 4};
            // Neighbouring squares differ in parity: (0, 0) gives 0 and black, (4, 0) gives 1 and
            // white.
            const uint8_t level = ((x + y) / 4) % 2 == 0 ? 0 : 255;
            SDL_FillRect(picture, &square, SDL_MapRGBA(picture->format, level, level, level, 255));
        }
    }
    ASSERT_EQ(IMG_SavePNG(picture, (folder / "checker.png").string().c_str()), 0);
    SDL_FreeSurface(picture);
    std::ofstream(folder / "catalogue.json") << R"({"assets": {"checker": {"file": "checker.png", "type": "Sprite"}}})";
    ASSERT_TRUE(Assets::AssetStore::Instance().LoadCatalogue(folder / "catalogue.json"));

    auto& blurred = *Panel("Blurred", {80, 600}, {256, 256}, Ui::Color::White()).GetComponent<Ui::Image>();
    auto& plain = *Panel("Plain", {400, 600}, {256, 256}, Ui::Color::White()).GetComponent<Ui::Image>();
    blurred.SetBlurred(true);
    blurred.LoadSprite("checker");
    plain.LoadSprite("checker");
    runner->Frame(0.02); // the loads complete
    runner->Frame(0.02);
    Shoot();

    // Sampled at the centre of every square away from the border.
    for (int row = 1; row < 15; ++row) {
        // The picture has 16 squares a side, and 1 to 14 leaves out the outer ring, where a blur
        // has pixels on one side only.
        for (int column = 1; column < 15; ++column) {
            // A square is 16 units wide and 8 reaches its middle. u is an offset shared by both
            // panels, which start at 80 and 400, while v already includes their common bottom edge
            // at 600. Column 1 of the plain panel is sampled at x = 424.
            const float u = 16.0f * column + 8.0f, v = 600.0f + 16.0f * row + 8.0f;
            const uint32_t sharp = CanvasPixel(400.0f + u, v);
            EXPECT_TRUE(Near(sharp, BLACK) || Near(sharp, WHITE)) << "plain square " << row << "," << column;
            // The right-hand neighbour of column 14 is column 15, still on the picture, so this
            // never reads the background.
            EXPECT_NE(Near(sharp, BLACK), Near(CanvasPixel(400.0f + u + 16.0f, v), BLACK)) << "squares alternate";
            // Nothing of the pattern is left: every square is a mid grey, far from both black and white.
            const uint32_t soft = CanvasPixel(80.0f + u, v);
            EXPECT_TRUE(Near(soft, 0x808080, 40))
                << "blurred square " << row << "," << column << " is 0x" << std::hex << soft;
        }
    }

    // Both looks come from one cache entry, and the blurred copy is made once.
    Desktop::TextureCache& textures = runner->Renderer().Textures();
    // Both images have been drawn by now, so a count of one shows that the blurred copy is not
    // counted as a second texture.
    EXPECT_EQ(textures.TextureCount(), 1u);
    const auto& source = plain.Sprite()->Texture;
    EXPECT_EQ(textures.GetBlurred(source), textures.GetBlurred(source));
    EXPECT_NE(textures.GetBlurred(source), textures.Get(source));
}

TEST_F(DesktopTest, AWideWindowLetterboxesTheCanvas) {
    Panel("Full", {0, 0}, {720, 1280}, {1, 0, 0});
    // The panel was placed in canvas units before the resize and must still fill the canvas, which
    // now lies between x = 180 and 540 of the window.
    runner->Resize(720, 640);
    EXPECT_EQ(runner->GetViewport(), (Desktop::Viewport{180, 0, 360, 640, 1.0f, 640.0f / 1920.0f}));
    EXPECT_EQ(Ui::Screen::Width(), Ui::Screen::DEFAULT_WIDTH) << "the phone keeps its pixels in any window";
    Shoot();

    // The bars are outside the canvas, so these samples use output pixels. Blue is the bar colour
    // the fixture sets, unlike the white background.
    EXPECT_THAT(PixelAt(10, 320), IsColor(BLUE)) << "the left bar";
    EXPECT_THAT(PixelAt(710, 320), IsColor(BLUE)) << "the right bar";
    EXPECT_THAT(PixelAt(360, 320), IsColor(RED));
}

TEST_F(DesktopTest, TurnedElementsDrawTheirPictureAndTheirTextTurned) {
    // A 400 x 100 element turned a quarter about its centre stands upright, 100 x 400: what it draws must lie
    // in the turned shape and nowhere along the flat one.
    struct Case {
        const char* Name;
        bool IsText;
        float CenterY;
    };
    const Case cases[] = {{"Stamp", false, 400}, {"Caption", true, 900}};
    for (const Case& c : cases) {
        Engine::GameObject& object = Testing::LowerLeftChild(*canvasObject, c.Name, {160, c.CenterY - 50}, {400, 100});
        auto& rect = *object.GetComponent<Ui::RectTransform>();
        // The element turns about its pivot, so the pivot moves to the middle. The position then
        // has to name the centre, (160 + 200, CenterY), for the box to stay where it was.
        rect.SetPivot({0.5f, 0.5f});
        rect.SetAnchoredPosition({360, c.CenterY});
        // The upright shape covers x 310 to 410 and 200 units above and below its centre. The two
        // cases, centred at 400 and 900, therefore stay apart.
        rect.SetLocalRotation(90);
        if (c.IsText) {
            Ui::Text& text = object.AddComponent<Ui::Text>();
            text.SetFontSize(80);
            // Centred text spreads to both sides of the pivot, so once turned it reaches above and
            // below the centre square.
            text.SetAlignment(Ui::TextAnchor::MiddleCenter);
            text.SetColor(Ui::Color::Black());
            text.SetText("WWWW");
        } else {
            object.AddComponent<Ui::Image>().SetColor({1, 0, 0});
        }
    }
    Shoot();

    // Drawn (not white) pixels in canvas rectangles, sampled every other unit.
    auto drawn = [this](float x0, float y0, float x1, float y1) {
        int count = 0;
        for (float x = x0; x < x1; x += 2) {
            for (float y = y0; y < y1; y += 2) {
                count += Near(CanvasPixel(x, y), WHITE, 40) ? 0 : 1;
            }
        }
        return count;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Beyond the centre square: above and below it (turned), left and right of it (flat).
        const int turned =
            drawn(320, c.CenterY + 60, 400, c.CenterY + 190) + drawn(320, c.CenterY - 190, 400, c.CenterY - 60);
        const int flat =
            drawn(170, c.CenterY - 40, 300, c.CenterY + 40) + drawn(420, c.CenterY - 40, 550, c.CenterY + 40);
        // Each pair of rectangles holds 2 x 40 x 65 = 5200 samples. A solid image should fill
        // nearly all of them, while glyphs cover just a part, hence the much lower bound for text.
        EXPECT_GT(turned, c.IsText ? 100 : 4000) << "nothing drawn along the turned element";
        EXPECT_EQ(flat, 0) << "drawn where the element would lie unturned";
    }
}

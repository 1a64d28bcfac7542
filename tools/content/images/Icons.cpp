/*
 * Draws the interface icons, the two secret cards and the logo out of simple shapes and puts them
 * in a list of named pictures. Most icons pair a drawing routine with an ink, both scaled by s,
 * the side of the working canvas, so one routine can serve several colours and sizes. Building the
 * list only stores callbacks; pixels are made when a callback runs, on a canvas larger than the
 * result, which is then shrunk for smooth edges. The cards and the logo skip the shared path and
 * use fixed pixel coordinates.
 */
#include "tools/content/images/Icons.h"

#include "tools/content/images/Shapes.h"

#include <cmath>
#include <functional>

namespace ContentImages {

namespace {

constexpr float PI = 3.14159265f;

// The game's accent: the violet pair the chat and the onboarding use for the player's own bubbles.
const Color ACCENT_A = Color{0.662f, 0.49f, 1.0f, 1.0f};
const Color ACCENT_B = Color{0.45f, 0.427f, 1.0f, 1.0f};
const Color IDLE = Hex(0x9a93b0);
const Color WHITE = Hex(0xffffff);

using Draw = std::function<void(Canvas&, float s, const Paint& ink)>;

// Draws at four times the stored size on a square canvas and shrinks.
Canvas Render(int size, const Draw& draw, const Paint& ink) {
    // A 96-pixel icon is drawn on a 384 by 384 canvas, so s is 384. The shrink averages blocks of
    // 4 by 4 pixels, and a stroke of 0.09 s, 34.56 pixels here, ends up 8.64 pixels wide.
    Canvas c(size * 4, size * 4);
    draw(c, float(size * 4), ink);
    return c.Downsample(4);
}

// The gradient runs from corner to corner, so s must be the side of the canvas being drawn on, not
// the stored size.
Paint AccentPaint(float s) {
    return Linear(0, 0, s, s, ACCENT_A, ACCENT_B);
}

// The rear card is tilted by turning the sample point instead of the shape: the offset from the
// card's centre is rotated by -a and then tested against an upright box at the origin. With y
// pointing down, a = -0.22 leans the card's top to the left by about 12.6 degrees.
void Cards(Canvas& c, float s, const Paint& ink) {
    c.Fill(
        {0, 0, s, s},
        [s](float x, float y) {
            float cx = s * 0.42f, cy = s * 0.52f, a = -0.22f;
            float dx = (x - cx) * std::cos(a) + (y - cy) * std::sin(a);
            float dy = -(x - cx) * std::sin(a) + (y - cy) * std::cos(a);
            return SdBox(dx, dy, 0, 0, s * 0.2f, s * 0.28f, s * 0.05f);
        },
        ink, 0.55f);
    // Opaque and drawn second, so it hides the part of the tilted card behind it. Its middle is at
    // x = 0.36 + 0.42 / 2 = 0.57, which is where the heart goes.
    c.RoundRect(s * 0.36f, s * 0.18f, s * 0.42f, s * 0.6f, s * 0.06f, ink);
    c.Fill(
        {0, 0, s, s}, [s](float x, float y) { return SdHeart(x, y, s * 0.57f, s * 0.46f, s * 0.1f); }, Solid(WHITE));
}

void Chats(Canvas& c, float s, const Paint& ink) {
    c.RoundRect(s * 0.12f, s * 0.18f, s * 0.76f, s * 0.52f, s * 0.2f, ink);
    // The tail's two upper corners, at y 0.62 and 0.66, lie inside the bubble, which ends at 0.70,
    // so the two shapes join without a gap.
    c.Polygon({s * 0.26f, s * 0.62f, s * 0.42f, s * 0.66f, s * 0.22f, s * 0.84f}, ink);
    // The dots land at x 0.34, 0.50 and 0.66, evenly about the bubble's middle, and at y 0.44,
    // half way between its edges at 0.18 and 0.70.
    for (int i = 0; i < 3; ++i)
        c.Circle(s * (0.34f + 0.16f * i), s * 0.44f, s * 0.05f, Solid(WHITE));
}

// The outline is widest at cy - 0.3 r, flat on top at cy - 0.8 r and pointed at cy + r, so the gem
// reaches further below cy than above it. Position and size come from cx, cy and r; s only sets
// the width of the highlight line. The white facets reuse the outline's corners, so a change to
// one has to be made in both.
void GemShape(Canvas& c, float s, const Paint& ink, float cx, float cy, float r) {
    c.Polygon({cx - r, cy - r * 0.3f, cx - r * 0.55f, cy - r * 0.8f, cx + r * 0.55f, cy - r * 0.8f, cx + r,
               cy - r * 0.3f, cx, cy + r},
              ink);
    Paint hi = Solid(WHITE);
    c.Polygon({cx - r * 0.55f, cy - r * 0.8f, cx, cy - r * 0.3f, cx - r, cy - r * 0.3f}, hi, 0.35f);
    c.Polygon({cx - r * 0.2f, cy - r * 0.3f, cx + r * 0.2f, cy - r * 0.3f, cx, cy + r}, hi, 0.25f);
    c.Line(cx - r, cy - r * 0.3f, cx + r, cy - r * 0.3f, s * 0.015f, hi, 0.6f);
}

void Store(Canvas& c, float s, const Paint& ink) {
    GemShape(c, s, ink, s * 0.5f, s * 0.5f, s * 0.36f);
}

void Profile(Canvas& c, float s, const Paint& ink) {
    c.Circle(s * 0.5f, s * 0.34f, s * 0.17f, ink);
    c.Fill(
        {0, 0, s, s},
        [s](float x, float y) {
            // The max keeps only what lies inside the ellipse and above y = 0.84 s, which gives
            // the shoulders a flat base. They start at 0.86 - 0.30 = 0.56 s, leaving a gap of 0.05
            // s under the head, which ends at 0.51 s.
            return std::max(SdEllipse(x, y, s * 0.5f, s * 0.86f, s * 0.32f, s * 0.3f), y - s * 0.84f);
        },
        ink);
}

Paint Flat(Color c) {
    return Solid(c);
}

// The shadow is the same circle moved down by 0.02 s, so once the white disc covers it only a thin
// crescent shows at the bottom. It has to be drawn first.
void Disc(Canvas& c, float s, Color rim) {
    c.Circle(s * 0.5f, s * 0.52f, s * 0.46f, Solid(Hex(0x000000)), 0.18f);
    c.Circle(s * 0.5f, s * 0.5f, s * 0.46f, Solid(WHITE));
    c.Ring(s * 0.5f, s * 0.5f, s * 0.44f, s * 0.03f, Solid(rim), 0.35f);
}

std::vector<Picture> Build() {
    std::vector<Picture> icons;
    // The inner callback captures by value because it runs after add has returned, when the
    // parameters are gone. The ink is given size * 4, the same side length that Render passes to
    // the drawing, so gradients span the whole working canvas.
    auto add = [&](const std::string& name, int size, Draw draw, std::function<Paint(float)> ink) {
        icons.push_back({name, [=] { return Render(size, draw, ink(float(size * 4))); }});
    };
    // Takes a size it does not use, so that flat inks and gradients share one signature. It is
    // also the filler for drawings that pick their own colours and ignore the ink.
    auto idle = [](float) { return Flat(IDLE); };
    auto accent = [](float s) { return AccentPaint(s); };
    // Both states of a bar icon share one drawing and size and differ only in ink, so switching
    // between them does not move the shape.
    add("BarCards", 96, Cards, idle);
    add("BarCardsActive", 96, Cards, accent);
    add("BarChats", 96, Chats, idle);
    add("BarChatsActive", 96, Chats, accent);
    add("BarStore", 96, Store, idle);
    add("BarStoreActive", 96, Store, accent);
    add("BarProfile", 96, Profile, idle);
    add("BarProfileActive", 96, Profile, accent);

    add(
        "ButtonLike", 128,
        [](Canvas& c, float s, const Paint&) {
            Disc(c, s, Hex(0xff4f7b));
            c.Fill(
                {0, 0, s, s}, [s](float x, float y) { return SdHeart(x, y, s * 0.5f, s * 0.5f, s * 0.2f); },
                Linear(0, 0, s, s, Hex(0xff7a9a), Hex(0xe8344e)));
        },
        idle);
    add(
        "ButtonNope", 128,
        [](Canvas& c, float s, const Paint&) {
            Disc(c, s, Hex(0x7a7a9a));
            c.Line(s * 0.34f, s * 0.34f, s * 0.66f, s * 0.66f, s * 0.09f, Solid(Hex(0x8a86a6)));
            c.Line(s * 0.66f, s * 0.34f, s * 0.34f, s * 0.66f, s * 0.09f, Solid(Hex(0x8a86a6)));
        },
        idle);
    add(
        "ButtonSend", 96,
        [](Canvas& c, float s, const Paint& ink) {
            c.Circle(s * 0.5f, s * 0.5f, s * 0.46f, ink);
            // The fourth corner, at x 0.34, is pulled in from the left edge at 0.26 and cuts the
            // notch that turns a triangle into a paper plane.
            c.Polygon({s * 0.26f, s * 0.28f, s * 0.76f, s * 0.5f, s * 0.26f, s * 0.72f, s * 0.34f, s * 0.5f},
                      Solid(WHITE));
        },
        accent);
    add(
        "ButtonBack", 96,
        [](Canvas& c, float s, const Paint& ink) {
            c.Polyline({s * 0.62f, s * 0.2f, s * 0.32f, s * 0.5f, s * 0.62f, s * 0.8f}, s * 0.1f, ink);
        },
        [](float) { return Flat(Hex(0x4a4560)); });
    add(
        "ButtonClose", 96,
        [](Canvas& c, float s, const Paint& ink) {
            c.Line(s * 0.28f, s * 0.28f, s * 0.72f, s * 0.72f, s * 0.09f, ink);
            c.Line(s * 0.72f, s * 0.28f, s * 0.28f, s * 0.72f, s * 0.09f, ink);
        },
        [](float) { return Flat(Hex(0x4a4560)); });
    add(
        "ButtonGallery", 96,
        [](Canvas& c, float s, const Paint& ink) {
            c.RoundRect(s * 0.12f, s * 0.2f, s * 0.76f, s * 0.6f, s * 0.08f, ink);
            c.Polygon({s * 0.18f, s * 0.74f, s * 0.4f, s * 0.46f, s * 0.56f, s * 0.64f, s * 0.66f, s * 0.54f, s * 0.82f,
                       s * 0.74f},
                      Solid(WHITE));
            c.Circle(s * 0.68f, s * 0.36f, s * 0.07f, Solid(WHITE));
        },
        accent);
    add(
        "ButtonUnmatch", 96,
        [](Canvas& c, float s, const Paint& ink) {
            c.Fill(
                {0, 0, s, s}, [s](float x, float y) { return SdHeart(x, y, s * 0.5f, s * 0.48f, s * 0.3f); }, ink);
            // A white zigzag over the heart reads as a crack; it must come after the heart to be
            // seen.
            c.Polyline({s * 0.5f, s * 0.3f, s * 0.44f, s * 0.46f, s * 0.56f, s * 0.58f, s * 0.5f, s * 0.74f}, s * 0.05f,
                       Solid(WHITE));
        },
        [](float) { return Flat(Hex(0x8a86a6)); });
    add(
        "ButtonMinusOneHour", 128,
        [](Canvas& c, float s, const Paint& ink) {
            c.RoundRect(s * 0.06f, s * 0.2f, s * 0.88f, s * 0.6f, s * 0.16f, ink);
            c.Polygon({s * 0.14f, s * 0.38f, s * 0.3f, s * 0.5f, s * 0.14f, s * 0.62f}, Solid(WHITE));
            // Align 1 centres the text on x = 0.62 s, which leaves the left side to the arrow
            // ending at 0.30 s. The y given is the text's top, not its baseline.
            c.Text("-1h", s * 0.62f, s * 0.33f, s * 0.26f, WHITE, 1, true);
        },
        accent);
    add(
        "Gem", 96, [](Canvas& c, float s, const Paint& ink) { GemShape(c, s, ink, s * 0.5f, s * 0.52f, s * 0.4f); },
        [](float s) { return Linear(0, 0, s, s, Hex(0x7ee8fa), Hex(0x3a7bd5)); });
    add(
        "Lock", 96,
        [](Canvas& c, float s, const Paint& ink) {
            // Angles run clockwise on screen from the right, so PI to 2 PI goes from the left end
            // over the top to the right end. The arc ends at x 0.32 and 0.68, where the two
            // straight legs take over; they run down to y 0.50, past the body's top edge at 0.46,
            // so no gap shows.
            c.Arc(s * 0.5f, s * 0.42f, s * 0.18f, PI, 2 * PI, s * 0.08f, ink);
            c.Line(s * 0.32f, s * 0.42f, s * 0.32f, s * 0.5f, s * 0.08f, ink);
            c.Line(s * 0.68f, s * 0.42f, s * 0.68f, s * 0.5f, s * 0.08f, ink);
            c.RoundRect(s * 0.22f, s * 0.46f, s * 0.56f, s * 0.42f, s * 0.08f, ink);
            c.Circle(s * 0.5f, s * 0.64f, s * 0.06f, Solid(WHITE));
            c.Line(s * 0.5f, s * 0.64f, s * 0.5f, s * 0.76f, s * 0.04f, Solid(WHITE));
        },
        accent);
    // The reward popups' gift: a box in the accent with a white ribbon across and down, and a bow on the lid.
    add(
        "Gift", 128,
        [](Canvas& c, float s, const Paint& ink) {
            c.RoundRect(s * 0.16f, s * 0.44f, s * 0.68f, s * 0.46f, s * 0.06f, ink);
            // The lid is 0.06 s wider than the box on both sides and overlaps it from y 0.44 to
            // 0.48. The faint white strip that follows covers exactly that overlap and marks the
            // lid's lower edge.
            c.RoundRect(s * 0.1f, s * 0.32f, s * 0.8f, s * 0.16f, s * 0.05f, ink);
            c.RoundRect(s * 0.1f, s * 0.44f, s * 0.8f, s * 0.04f, 0, Solid(WHITE), 0.35f);
            c.RoundRect(s * 0.44f, s * 0.32f, s * 0.12f, s * 0.58f, 0, Solid(WHITE));
            c.Ellipse(s * 0.38f, s * 0.24f, s * 0.12f, s * 0.07f, Solid(WHITE));
            c.Ellipse(s * 0.62f, s * 0.24f, s * 0.12f, s * 0.07f, Solid(WHITE));
            c.Circle(s * 0.5f, s * 0.28f, s * 0.06f, Solid(Hex(0xfff1c7)));
        },
        accent);
    add(
        "Trophy", 96,
        [](Canvas& c, float s, const Paint& ink) {
            // The cup, its two handles, the stem and the base; a white star on the cup.
            c.Fill(
                {0, 0, s, s},
                [s](float x, float y) { return SdBox(x, y, s * 0.5f, s * 0.3f, s * 0.22f, s * 0.16f, s * 0.04f); },
                ink);
            c.Fill(
                {0, 0, s, s},
                [s](float x, float y) {
                    return std::max(SdCircle(x, y, s * 0.5f, s * 0.44f, s * 0.22f), y - s * 0.44f - s * 0.22f);
                },
                ink);
            // The left handle runs from straight down through the left to straight up, and the
            // right one mirrors it, so both bulge away from the cup.
            c.Arc(s * 0.26f, s * 0.34f, s * 0.09f, PI * 0.5f, PI * 1.5f, s * 0.05f, ink);
            c.Arc(s * 0.74f, s * 0.34f, s * 0.09f, -PI * 0.5f, PI * 0.5f, s * 0.05f, ink);
            c.RoundRect(s * 0.45f, s * 0.62f, s * 0.1f, s * 0.14f, s * 0.02f, ink);
            c.RoundRect(s * 0.3f, s * 0.74f, s * 0.4f, s * 0.1f, s * 0.04f, ink);
            // Ten corners alternate between tips and notches, starting at the top tip and going
            // clockwise.
            c.Polygon({s * 0.5f,  s * 0.26f, s * 0.54f, s * 0.36f, s * 0.64f, s * 0.37f, s * 0.56f,
                       s * 0.43f, s * 0.59f, s * 0.53f, s * 0.5f,  s * 0.47f, s * 0.41f, s * 0.53f,
                       s * 0.44f, s * 0.43f, s * 0.36f, s * 0.37f, s * 0.46f, s * 0.36f},
                      Solid(WHITE), 0.9f);
        },
        [](float s) { return Linear(0, 0, s, s, Hex(0xffd66b), Hex(0xf5a623)); });
    add(
        "HeartFull", 64,
        [](Canvas& c, float s, const Paint& ink) {
            c.Fill(
                {0, 0, s, s}, [s](float x, float y) { return SdHeart(x, y, s * 0.5f, s * 0.5f, s * 0.36f); }, ink);
        },
        [](float s) { return Linear(0, 0, s, s, Hex(0xff7a9a), Hex(0xe8344e)); });
    add(
        "HeartEmpty", 64,
        [](Canvas& c, float s, const Paint& ink) {
            // Taking the absolute distance turns the filled heart into a band along its edge,
            // 0.035 s to either side. At 64 pixels s is 256, so the band is 17.92 pixels wide when
            // drawn and 4.48 when stored.
            c.Fill(
                {0, 0, s, s},
                [s](float x, float y) { return std::fabs(SdHeart(x, y, s * 0.5f, s * 0.5f, s * 0.33f)) - s * 0.035f; },
                ink);
        },
        [](float) { return Flat(Hex(0xd6d0e6)); });
    // Built without add because Render only makes square canvases. The coordinates are for 480 by
    // 680, and the stored picture is half that, 240 by 340.
    icons.push_back({"SecretCardBack", [] {
                         Canvas c(480, 680);
                         c.RoundRect(0, 0, 480, 680, 48, Linear(0, 0, 480, 680, ACCENT_A, ACCENT_B));
                         c.RoundRect(20, 20, 440, 640, 36, Solid(WHITE), 0.15f);
                         // Repeats the first rectangle's gradient with the same end points, so the
                         // colours match and only an 8-pixel pale frame remains of the white layer
                         // beneath.
                         c.RoundRect(28, 28, 424, 624, 30, Linear(0, 0, 480, 680, ACCENT_A, ACCENT_B));
                         Rng r(77);
                         for (int i = 0; i < 40; ++i)
                             c.Circle(r.Range(40, 440), r.Range(40, 640), r.Range(1.5f, 4), Solid(WHITE), 0.6f);
                         c.Fill(
                             {0, 0, 480, 680},
                             [](float x, float y) {
                                 // The max with a negated distance subtracts the second circle
                                 // from the first. The second sits up and to the right, so a
                                 // crescent is left, open on that side.
                                 return std::max(SdCircle(x, y, 240, 300, 120), -SdCircle(x, y, 290, 260, 110));
                             },
                             Solid(Hex(0xfff1c7)));
                         c.Text("?", 240, 440, 120, WHITE, 1, true);
                         return c.Downsample(2);
                     }});
    icons.push_back({"SecretCardFace", [] {
                         Canvas c(480, 680);
                         c.RoundRect(0, 0, 480, 680, 48, Solid(Hex(0xfff6f9)));
                         c.RoundRect(12, 12, 456, 656, 40, Solid(Hex(0xffe0ea)), 0.6f);
                         c.Fill(
                             {0, 0, 480, 680}, [](float x, float y) { return SdHeart(x, y, 240, 300, 130); },
                             Linear(0, 180, 0, 420, Hex(0xff7a9a), Hex(0xe8344e)));
                         c.Text("It's a match!", 240, 500, 44, Hex(0xb03060), 1, true);
                         return c.Downsample(2);
                     }});
    icons.push_back({"AppLogo", [] {
                         Canvas c(1024, 1024);
                         c.RoundRect(0, 0, 1024, 1024, 220, Linear(0, 0, 1024, 1024, ACCENT_A, ACCENT_B));
                         c.Fill(
                             {0, 0, 1024, 1024},
                             [](float x, float y) {
                                 // The same subtraction as on the card back, at a larger scale.
                                 // The heart at (640, 560) is 130 pixels from the centre of the
                                 // removed circle, whose radius is 260, so it sits in the
                                 // crescent's opening.
                                 return std::max(SdCircle(x, y, 500, 512, 300), -SdCircle(x, y, 640, 430, 260));
                             },
                             Solid(Hex(0xfff1c7)));
                         c.Fill(
                             {0, 0, 1024, 1024}, [](float x, float y) { return SdHeart(x, y, 640, 560, 110); },
                             Solid(Hex(0xff6f91)));
                         return c.Downsample(4);
                     }});
    // The onboarding's tap hint: a white hand, index finger up, with two tap arcs over the fingertip. It sits
    // under the Further button, the fingertip at the picture's top centre.
    add(
        "TapHand", 128,
        [](Canvas& c, float s, const Paint&) {
            // The smaller of several distances is the distance to their union, so the four parts
            // act as one shape and no outline appears where they overlap.
            const auto hand = [s](float x, float y) {
                float finger = SdBox(x, y, s * 0.5f, s * 0.42f, s * 0.075f, s * 0.2f, s * 0.075f);
                float palm = SdBox(x, y, s * 0.56f, s * 0.72f, s * 0.2f, s * 0.17f, s * 0.1f);
                float knuckles = SdBox(x, y, s * 0.66f, s * 0.56f, s * 0.12f, s * 0.07f, s * 0.06f);
                float thumb = SdSegment(x, y, s * 0.32f, s * 0.58f, s * 0.42f, s * 0.72f, s * 0.065f);
                return std::min(std::min(finger, palm), std::min(knuckles, thumb));
            };
            // Subtracting 0.03 s grows the hand by that much in every direction. The dark, grown
            // copy goes first and the white hand on top, which leaves a border of 15.36 drawn
            // pixels, or 3.84 stored ones.
            c.Fill(
                {0, 0, s, s}, [&](float x, float y) { return hand(x, y) - s * 0.03f; }, Solid(Hex(0x4a4560)));
            c.Fill({0, 0, s, s}, hand, Solid(WHITE));
            // Both arcs are centred on 1.5 PI, which is straight up, and share one centre, so they
            // spread above the finger. The outer one is fainter.
            c.Arc(s * 0.5f, s * 0.24f, s * 0.11f, PI * 1.15f, PI * 1.85f, s * 0.025f, AccentPaint(s));
            c.Arc(s * 0.5f, s * 0.24f, s * 0.19f, PI * 1.2f, PI * 1.8f, s * 0.025f, AccentPaint(s), 0.7f);
        },
        idle);
    return icons;
}

} // namespace

// The list is built on the first call and shared afterwards; the reference stays valid while the
// program runs.
const std::vector<Picture>& IconPictures() {
    static const std::vector<Picture> icons = Build();
    return icons;
}

} // namespace ContentImages

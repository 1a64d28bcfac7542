/*
 * Paints the chat photos, portraits and scene backgrounds of the sample content and offers them as
 * two lists pairing a name with a drawing function. A scene function wraps the caller's canvas in
 * a Frame, which turns fractions of the width and height into pixels and carries a generator with
 * a fixed seed. It then paints from back to front, mostly through the small prop helpers at the
 * top, so the order of the calls decides what covers what. Those helpers draw random numbers from
 * the one generator in the Frame, so adding, removing or reordering a random draw changes
 * everything random that follows it in that scene. Views through a window and framed prints are
 * painted on a canvas of their own and then copied in, which clips them to their opening.
 */
#include "tools/content/images/Scenes.h"

#include "tools/content/images/Cast.h"
#include "tools/content/images/People.h"
#include "tools/content/images/Shapes.h"

#include <cmath>

namespace ContentImages {

namespace {

constexpr float PI = 3.14159265f;

// A scene's frame: width, height and the seeded generator, with helpers in proportion to the canvas.
struct Frame {
    // Held by reference and not owned: the canvas has to outlive the Frame, and two Frames may
    // share one canvas, as ObservatoryDome does.
    Canvas& C;
    float W, H;
    // One sequence shared by each helper that is handed this Frame. Details that should stay put
    // when the scene around them is edited use a separate local Rng instead, as the dough bubbles
    // in StarterJar and the creases on the maps do.
    ContentImages::Rng Rng;
    Frame(Canvas& canvas, uint32_t seed) : C(canvas), W(float(canvas.Width())), H(float(canvas.Height())), Rng(seed) {}
    // Takes 0 at the left edge and 1 at the right; values outside that range are allowed and put a
    // shape partly off the canvas. Radii and sizes are mostly given through X as well, even
    // vertical ones, so that round things keep their shape whatever the canvas proportions.
    float X(float u) const { return u * W; }
    float Y(float v) const { return v * H; }
};

// Floods the whole canvas, so it has to be the first thing painted. The gradient runs from the top
// edge down to the fraction given by to, where the bottom colour is reached; scenes with a horizon
// pass about its height there, such as 0.6 in LakeSunrise, where the water starts at 0.6.
void Sky(Frame& f, uint32_t top, uint32_t bottom, float to = 1.0f) {
    f.C.Flood(Linear(0, 0, 0, f.Y(to), Hex(top), Hex(bottom)));
}

// The paint fades from the given strength at the centre to fully transparent at radius r, exactly
// where the circle ends, so no rim shows. It lightens whatever is already there, so draw it after
// the backdrop and before the things that should stay crisp.
void Glow(Frame& f, float x, float y, float r, Color c, float strength = 0.6f) {
    f.C.Circle(x, y, r, Radial(x, y, r, c.withAlpha(strength), c.withAlpha(0)));
}

// Scatters n dots over the full width between the top edge and the fraction vMax of the height.
// For each dot the draws are x, y, radius and then opacity, so changing n also moves the crosses
// below and anything random that comes later.
void Stars(Frame& f, int n, float vMax, float size = 1.0f) {
    for (int i = 0; i < n; ++i) {
        float x = f.Rng.Range(0, f.W), y = f.Rng.Range(0, f.Y(vMax)), r = f.Rng.Range(0.6f, 2.2f) * size;
        f.C.Circle(x, y, r, Solid(Hex(0xfff8e7)), f.Rng.Range(0.4f, 1.0f));
    }
    // About one star in twelve more gets a cross and a halo. The division is whole-number: 160
    // stars give 13 crosses, 30 give 2, and fewer than 12 give none.
    for (int i = 0; i < n / 12; ++i) {
        float x = f.Rng.Range(0, f.W), y = f.Rng.Range(0, f.Y(vMax)), s = f.Rng.Range(4.0f, 8.0f) * size;
        f.C.Line(x - s, y, x + s, y, 1.5f, Solid(Hex(0xffffff)), 0.8f);
        f.C.Line(x, y - s, x, y + s, 1.5f, Solid(Hex(0xffffff)), 0.8f);
        Glow(f, x, y, s * 1.2f, Hex(0xffffff), 0.5f);
    }
}

// Lays buildings side by side from just left of the canvas until the right edge is passed. Their
// feet stand on base and their heights run from 35 to 100 percent of maxH. The body reaches 2
// pixels below base, so ground painted afterwards from base down leaves no seam.
void Skyline(Frame& f, float base, float maxH, uint32_t body, uint32_t lit, float litChance) {
    float x = -10;
    while (x < f.W) {
        float bw = f.Rng.Range(f.W * 0.06f, f.W * 0.14f), bh = f.Rng.Range(maxH * 0.35f, maxH);
        f.C.RoundRect(x, base - bh, bw, bh + 2, 2, Solid(Hex(body)));
        // A window is 1.2 percent of the canvas width but at least 4 pixels, a floor that takes
        // effect on canvases narrower than about 333 pixels.
        float ws = std::max(4.0f, f.W * 0.012f);
        // Rows keep two window widths clear of the roof and of the ground, and columns stop early
        // enough that the last window ends half a width inside the wall. One random number is used
        // per window whether it is lit or not, so changing litChance switches lights without
        // altering the buildings.
        for (float wy = base - bh + ws * 2; wy < base - ws * 2; wy += ws * 2.6f)
            for (float wx = x + ws; wx < x + bw - ws * 1.5f; wx += ws * 2.2f)
                if (f.Rng.Uniform() < litChance)
                    f.C.RoundRect(wx, wy, ws, ws * 1.3f, 1, Solid(Hex(lit)), 0.85f);
        // Moves on by at least the building's own width, which is never under 6 percent of the
        // canvas, so the loop ends.
        x += bw + f.Rng.Range(0, f.W * 0.02f);
    }
}

// The tree stands on base and is hgt tall. Three triangles go from the tip down, each starting a
// quarter of the height lower and spreading wider, with half-widths of 0.22, 0.32 and 0.42 of hgt.
// The lowest ends 5 percent above base, and the trunk, starting 10 percent above it, closes that
// gap.
void Pine(Frame& f, float x, float base, float hgt, uint32_t color) {
    for (int i = 0; i < 3; ++i) {
        float top = base - hgt + i * hgt * 0.25f, wid = hgt * (0.22f + 0.1f * i);
        f.C.Polygon({x, top, x + wid, top + hgt * 0.45f, x - wid, top + hgt * 0.45f}, Solid(Hex(color)));
    }
    f.C.RoundRect(x - hgt * 0.03f, base - hgt * 0.1f, hgt * 0.06f, hgt * 0.12f, 1, Solid(Shade(Hex(color), 0.7f)));
}

// Covers everything from top to the lower edge, so shapes that reach into the water must be
// painted first and things standing on the shore afterwards. Mind the argument order: near is the
// colour at the bottom of the canvas, far the one at the horizon.
void Water(Frame& f, float top, uint32_t near, uint32_t far, uint32_t sparkle) {
    // The distance function answers -10 for every point, meaning well inside, so the box alone
    // sets the painted area.
    f.C.Fill(
        {0, top, f.W, f.H}, [](float, float) { return -10.0f; }, Linear(0, top, 0, f.H, Hex(far), Hex(near)));
    for (int i = 0; i < 40; ++i) {
        // Streaks shrink towards the horizon: the random length is multiplied by how far down the
        // water the streak lies, so one halfway down has half its drawn length. The division needs
        // top to be less than the canvas height.
        float y = f.Rng.Range(top + 4, f.H), len = f.Rng.Range(f.W * 0.03f, f.W * 0.12f) * (y - top) / (f.H - top);
        float x = f.Rng.Range(0, f.W);
        f.C.Line(x, y, x + len, y, std::max(1.5f, f.H * 0.002f), Solid(Hex(sparkle)), 0.35f);
    }
}

// Centre-based, unlike RoundRect, which takes the top left corner. The angle is in radians, and
// because y grows downwards a positive one turns clockwise: at a quarter turn the top left corner
// lands at the top right.
void RotRect(Frame& f, float cx, float cy, float rw, float rh, float angle, const Paint& p, float opacity = 1.0f) {
    float ca = std::cos(angle), sa = std::sin(angle);
    std::vector<float> pts;
    // Corner offsets listed in order around the edge. Swapping two of them would make the outline
    // cross itself.
    float hx[4] = {-rw / 2, rw / 2, rw / 2, -rw / 2}, hy[4] = {-rh / 2, -rh / 2, rh / 2, rh / 2};
    for (int i = 0; i < 4; ++i) {
        pts.push_back(cx + hx[i] * ca - hy[i] * sa);
        pts.push_back(cy + hx[i] * sa + hy[i] * ca);
    }
    f.C.Polygon(pts, p, opacity);
}

// Fills the canvas from top to the bottom edge and then adds 14 wavy grain lines. It hides
// whatever lies below top, which PerlaPortrait uses to put a counter in front of the bust; passing
// 0 makes a table seen from above that fills the picture.
void WoodTable(Frame& f, float top, uint32_t color) {
    Color base = Hex(color);
    f.C.Fill(
        {0, top, f.W, f.H}, [](float, float) { return -10.0f; },
        Linear(0, top, 0, f.H, Shade(base, 1.1f), Shade(base, 0.8f)));
    for (int i = 0; i < 14; ++i) {
        float y = f.Rng.Range(top, f.H);
        std::vector<float> pts;
        // Steps 0 to 20 give 21 points, so the line reaches both side edges. Adding i to the phase
        // keeps neighbouring lines from waving in step.
        for (int k = 0; k <= 20; ++k) {
            pts.push_back(f.W * k / 20.0f);
            pts.push_back(y + 4 * std::sin(k * 0.7f + i));
        }
        f.C.Polyline(pts, 2, Solid(Shade(base, 0.75f)), 0.35f);
    }
}

// Here x is the middle, y the rim and s the width of the body. The handle ring goes first so that
// the body covers its inner side. Steam climbs to 0.7 s above the rim and the body ends 1.05 s
// below it, which is the room a caller must leave.
void Mug(Frame& f, float x, float y, float s, uint32_t color) {
    f.C.Ring(x + s * 0.55f, y + s * 0.45f, s * 0.22f, s * 0.08f, Solid(Hex(color)));
    f.C.RoundRect(x - s * 0.5f, y, s, s * 1.05f, s * 0.15f, Solid(Hex(color)));
    f.C.Ellipse(x, y + s * 0.05f, s * 0.47f, s * 0.12f, Solid(Hex(0x5a3a28)));
    for (int i = 0; i < 2; ++i) {
        std::vector<float> steam;
        for (int k = 0; k <= 10; ++k) {
            steam.push_back(x - s * 0.15f + i * s * 0.3f + s * 0.08f * std::sin(k * 0.9f));
            steam.push_back(y - s * 0.1f - k * s * 0.06f);
        }
        f.C.Polyline(steam, s * 0.05f, Solid(Hex(0xffffff)), 0.35f);
    }
}

// Here y is neither the top nor the bottom: the glass runs from 0.4 s above it to 0.7 s below, and
// the flame reaches about 0.77 s above. To stand a candle on a surface, place y that much higher.
// The warm glow is painted first, so the wax and flame stay clear.
void Candle(Frame& f, float x, float y, float s) {
    Glow(f, x, y - s * 0.8f, s * 2.4f, Hex(0xffb347), 0.45f);
    f.C.RoundRect(x - s * 0.45f, y - s * 0.4f, s * 0.9f, s * 1.1f, s * 0.2f, Solid(Hex(0xe9f1f2)), 0.35f);
    f.C.RoundRect(x - s * 0.22f, y - s * 0.3f, s * 0.44f, s * 0.9f, s * 0.05f, Solid(Hex(0xfff3d6)));
    f.C.Ellipse(x, y - s * 0.55f, s * 0.1f, s * 0.22f, Solid(Hex(0xffc24b)));
    f.C.Ellipse(x, y - s * 0.5f, s * 0.05f, s * 0.1f, Solid(Hex(0xfff6c9)));
}

// Only the start of a streak is kept within the box; it then falls 6 to 18 pixels on a canvas 640
// high, scaled for other heights, and drifts left by 15 percent of its length. Streaks may
// therefore run past y1, so paint window bars afterwards or draw on a canvas of its own.
void Rain(Frame& f, float x0, float y0, float x1, float y1, int n) {
    for (int i = 0; i < n; ++i) {
        float x = f.Rng.Range(x0, x1), y = f.Rng.Range(y0, y1), len = f.Rng.Range(6.0f, 18.0f) * f.H / 640;
        f.C.Line(x, y, x - len * 0.15f, y + len, 1.5f, Solid(Hex(0xd8e6ff)), 0.45f);
    }
}

// The point (x, y) is the head of the tripod, with the feet 1.1 to 1.15 s below it. The tube is
// drawn over the legs.
void Telescope(Frame& f, float x, float y, float s, uint32_t color) {
    Paint body = Solid(Hex(color));
    f.C.Line(x, y, x - s * 0.5f, y + s * 1.1f, s * 0.06f, body);
    f.C.Line(x, y, x + s * 0.5f, y + s * 1.1f, s * 0.06f, body);
    f.C.Line(x, y, x, y + s * 1.15f, s * 0.06f, body);
    // The negative angle tilts the tube up to the right. Half its length of 1.4 s at 0.65 radians
    // puts its upper end near x + 0.8 s, y - 0.67 s, and that is where the wider front piece is
    // centred. Changing the angle or the length means moving that piece too.
    RotRect(f, x + s * 0.25f, y - s * 0.25f, s * 1.4f, s * 0.28f, -0.65f, body);
    RotRect(f, x + s * 0.78f, y - s * 0.68f, s * 0.25f, s * 0.36f, -0.65f, Solid(Shade(Hex(color), 1.2f)));
}

// Everything scales with s from the left end of the body's top edge: the body is 2 s wide, the
// raised lid reaches 0.75 s above y and the legs end 1.1 s below it. Callers use those extents to
// stand the piano on a floor.
void Piano(Frame& f, float x, float y, float s, uint32_t color) {
    Paint body = Linear(x, y, x + s, y + s, Shade(Hex(color), 1.3f), Hex(color));
    f.C.Polygon({x, y, x + s * 1.2f, y, x + s * 1.5f, y - s * 0.25f, x + s * 1.9f, y - s * 0.2f, x + s * 2.0f,
                 y + s * 0.2f, x + s * 1.6f, y + s * 0.5f, x, y + s * 0.5f},
                body);
    f.C.Line(x + s * 0.3f, y - s * 0.05f, x + s * 1.2f, y - s * 0.75f, s * 0.03f, Solid(Hex(color)));
    f.C.Polygon({x + s * 0.3f, y - s * 0.02f, x + s * 1.2f, y - s * 0.75f, x + s * 1.5f, y - s * 0.25f}, body, 0.9f);
    f.C.RoundRect(x, y + s * 0.5f, s * 1.3f, s * 0.12f, 2, Solid(Hex(0xf4efe6)));
    for (int i = 0; i < 10; ++i)
        f.C.RoundRect(x + s * (0.05f + i * 0.13f), y + s * 0.5f, s * 0.05f, s * 0.07f, 1, Solid(Hex(0x111111)));
    for (float lx : {0.1f, 1.2f, 1.75f})
        f.C.Line(x + s * lx, y + s * 0.5f, x + s * lx, y + s * 1.1f, s * 0.06f, Solid(Hex(color)));
}

// A row of standing figures in one colour, with their feet on base and a head radius near scale.
// It has its own generator from seed, so the crowd does not change when other parts of the scene
// use more or fewer random numbers.
void Silhouettes(Frame& f, float base, int n, float scale, uint32_t color, uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < n; ++i) {
        // Spreads the figures from 10 to 90 percent of the width: with seven, the fourth stands at
        // 0.1 + 0.8 * 3 / 6 = 0.5. The maximum avoids dividing by zero for a single figure, which
        // then stands at the left end.
        float x = f.W * (0.1f + 0.8f * i / std::max(1, n - 1)) + rng.Range(-8, 8);
        float r = scale * rng.Range(0.85f, 1.1f);
        Look l;
        // One shade for skin, hair, clothes, accent and legs flattens the figure into a shadow,
        // and varying it by 15 percent either way keeps neighbours apart where they overlap.
        l.Skin = l.Hair = l.Clothes = l.Accent = l.Legs = Shade(Hex(color), rng.Range(0.85f, 1.15f));
        l.HairStyle = (i % 3 == 0) ? Hair::Long : Hair::Short;
        // DrawFigure wants the centre of the head, so the feet line is converted by going up 7.2
        // head radii. The figure's own r is used, which keeps tall and short people standing on
        // the same line.
        DrawFigure(f.C, l, x, base - 7.2f * r, r, Face::Calm, Pose::Relaxed);
    }
}

// Takes the centre of the sheet. The shadow is the same rectangle moved 6 pixels right and 8 down,
// and must go first to show only along the edges.
void Paper(Frame& f, float x, float y, float pw, float ph, float angle) {
    RotRect(f, x + 6, y + 8, pw, ph, angle, Solid(Hex(0x000000)), 0.15f);
    RotRect(f, x, y, pw, ph, angle, Solid(Hex(0xf7f0df)));
}

// ---------- chat photos ----------

void MeteorNight(Canvas& c) {
    Frame f(c, 11);
    Sky(f, 0x0b1030, 0x4a2e63);
    Stars(f, 160, 0.8f);
    // Start point as fractions of the canvas, then the horizontal run as a fraction of the width.
    struct M {
        float X, Y, Len;
        uint32_t Col;
    } ms[] = {{0.2f, 0.12f, 0.22f, 0xffffff},
              {0.55f, 0.2f, 0.3f, 0x9cffb0},
              {0.78f, 0.08f, 0.18f, 0xfff2c2},
              {0.4f, 0.38f, 0.14f, 0xffffff}};
    for (auto& m : ms) {
        // Both the run and the drop come from the width, so the trails fall at the same slope,
        // 0.55 down for 1 across, on a canvas of any shape. A length of 0.22 on a 500 pixel canvas
        // gives 110 across and about 60 down.
        float x0 = f.X(m.X), y0 = f.Y(m.Y), x1 = x0 + f.X(m.Len), y1 = y0 + f.X(m.Len) * 0.55f;
        // The paint runs along the trail itself, from transparent at its start to full colour at
        // the head, where the glow sits.
        f.C.Line(x0, y0, x1, y1, 4, Linear(x0, y0, x1, y1, Hex(m.Col, 0.0f), Hex(m.Col, 1.0f)));
        Glow(f, x1, y1, 10, Hex(m.Col), 0.8f);
    }
    // Rooftop with the observatory dome.
    f.C.Polygon({0, f.Y(0.84f), f.W, f.Y(0.8f), f.W, f.H, 0, f.H}, Solid(Hex(0x141126)));
    // Taking the larger of two distances keeps only points inside both shapes, here the circle and
    // everything above 0.8 of the height, which leaves a half dome with a flat foot. The box has
    // to enclose the result, so enlarge it together with the radius.
    f.C.Fill(
        {f.X(0.55f), f.Y(0.6f), f.X(0.95f), f.Y(0.82f)},
        [&](float x, float y) { return std::max(SdCircle(x, y, f.X(0.75f), f.Y(0.8f), f.X(0.18f)), y - f.Y(0.8f)); },
        Solid(Hex(0x1d1a33)));
    f.C.RoundRect(f.X(0.73f), f.Y(0.64f), f.X(0.04f), f.Y(0.16f), 2, Solid(Hex(0x0d0b1c)));
    for (int i = 0; i < 12; ++i)
        f.C.Line(f.X(0.04f * i), f.Y(0.78f), f.X(0.04f * i), f.Y(0.845f), 3, Solid(Hex(0x2a2545)));
    f.C.Line(0, f.Y(0.78f), f.X(0.5f), f.Y(0.77f), 4, Solid(Hex(0x2a2545)));
}

void MiraTelescope(Canvas& c) {
    Frame f(c, 12);
    Sky(f, 0x161336, 0x2c2650);
    f.C.Polygon({f.X(0.35f), 0, f.X(0.65f), 0, f.X(0.6f), f.Y(0.45f), f.X(0.4f), f.Y(0.45f)}, Solid(Hex(0x0b1030)));
    Stars(f, 30, 0.4f);
    // A see-through flood that darkens what is already painted, more so away from the opening in
    // the roof. The floor, telescope and figure come after it and keep their full brightness.
    f.C.Flood(Radial(f.X(0.5f), f.Y(0.2f), f.X(1.2f), Hex(0x000000, 0), Hex(0x000000, 0.45f)));
    f.C.Polygon({0, f.Y(0.86f), f.W, f.Y(0.86f), f.W, f.H, 0, f.H}, Solid(Hex(0x1b1830)));
    Telescope(f, f.X(0.3f), f.Y(0.58f), f.X(0.4f), 0x8e8fb5);
    // The look comes from the shared cast, so a change there carries over to this scene and to the
    // portrait alike.
    const auto& mira = Member("Mira").Look;
    DrawFigure(f.C, mira, f.X(0.7f), f.Y(0.4f), f.X(0.065f), Face::Laugh, Pose::Wave);
}

void ThesisDesk(Canvas& c) {
    Frame f(c, 13);
    WoodTable(f, 0, 0x8a5a3c);
    Glow(f, f.X(0.15f), f.Y(0.1f), f.X(0.7f), Hex(0xffe2a8), 0.5f);
    Paper(f, f.X(0.3f), f.Y(0.3f), f.X(0.42f), f.Y(0.36f), -0.2f);
    Paper(f, f.X(0.66f), f.Y(0.62f), f.X(0.4f), f.Y(0.32f), 0.25f);
    // The lines of writing share the sheet's angle of -0.2, and each starts 3 pixels further right
    // than the one above, which roughly follows the tilted margin.
    for (int i = 0; i < 7; ++i)
        RotRect(f, f.X(0.3f) + i * 3, f.Y(0.22f) + i * f.Y(0.035f), f.X(0.3f), 3, -0.2f, Solid(Hex(0x8c8aa0)), 0.6f);
    // The star chart, held down by a slice of pizza.
    RotRect(f, f.X(0.62f), f.Y(0.3f), f.X(0.46f), f.Y(0.3f), 0.1f, Solid(Hex(0x1c2a5a)));
    // A generator of its own keeps the chart's constellation the same however many numbers the
    // wood grain uses. The ranges stay within the dark sheet, which spans about 0.39 to 0.85 of
    // the width and 0.15 to 0.45 of the height.
    Rng sr(5);
    std::vector<float> constellation;
    for (int i = 0; i < 6; ++i) {
        float x = f.X(0.45f) + sr.Range(0, f.X(0.34f)), y = f.Y(0.2f) + sr.Range(0, f.Y(0.2f));
        constellation.push_back(x);
        constellation.push_back(y);
        f.C.Circle(x, y, 3, Solid(Hex(0xfff6c9)));
    }
    f.C.Polyline(constellation, 1.5f, Solid(Hex(0xfff6c9)), 0.6f);
    f.C.Polygon({f.X(0.58f), f.Y(0.4f), f.X(0.86f), f.Y(0.33f), f.X(0.84f), f.Y(0.47f)}, Solid(Hex(0xf2b84b)));
    // The crust follows the edge between the slice's second and third corner, so those two points
    // have to change in both calls.
    f.C.Line(f.X(0.86f), f.Y(0.33f), f.X(0.84f), f.Y(0.47f), 10, Solid(Hex(0xc98a3a)));
    for (auto [u, v] : {std::pair{0.7f, 0.39f}, {0.78f, 0.42f}, {0.8f, 0.37f}})
        f.C.Circle(f.X(u), f.Y(v), 7, Solid(Hex(0xb8322f)));
    Mug(f, f.X(0.2f), f.Y(0.72f), f.X(0.16f), 0x4f6db8);
    f.C.Text("flux?!", f.X(0.55f), f.Y(0.6f), f.H * 0.035f, Hex(0x3b3552), 0, false, true);
}

void Comet(Canvas& c) {
    Frame f(c, 14);
    Sky(f, 0x050817, 0x1b1640);
    Stars(f, 220, 1.0f, 0.8f);
    float hx = f.X(0.42f), hy = f.Y(0.55f);
    // Both tails start at the head and end beyond the right edge, so the canvas cuts them off
    // instead of showing a blunt end. Their paint is already transparent at the edge. The glow and
    // the core follow so that they cover the narrow start of the tails.
    f.C.Polygon({hx, hy - 10, f.X(1.05f), f.Y(0.12f), f.X(1.1f), f.Y(0.3f), hx, hy + 10},
                Linear(hx, hy, f.X(1.0f), f.Y(0.2f), Hex(0xbfe8ff, 0.75f), Hex(0x6fa8ff, 0.0f)));
    f.C.Polygon({hx, hy - 4, f.X(1.05f), f.Y(0.05f), f.X(1.05f), f.Y(0.1f), hx, hy + 4},
                Linear(hx, hy, f.X(1.0f), f.Y(0.08f), Hex(0xfff6e0, 0.6f), Hex(0xfff6e0, 0.0f)));
    Glow(f, hx, hy, f.X(0.12f), Hex(0xbfe8ff), 0.8f);
    f.C.Circle(hx, hy, 6, Solid(Hex(0xffffff)));
    f.C.Ring(hx, hy, f.X(0.09f), 2, Solid(Hex(0x9cffb0)), 0.6f);
    f.C.Text("C/3 candidate", hx + f.X(0.1f), hy + f.X(0.08f), f.H * 0.028f, Hex(0x9cffb0), 0, false);
}

void ClimbingWall(Canvas& c) {
    Frame f(c, 21);
    f.C.Flood(Linear(0, 0, f.W, f.H, Hex(0x5b7fa6), Hex(0x3e5d82)));
    for (int i = 1; i < 4; ++i)
        f.C.Line(f.X(0.25f * i), 0, f.X(0.25f * i), f.Y(0.85f), 2, Solid(Hex(0x2f4868)), 0.6f);
    // Six colours for the other holds, used in turn. The yellow of the route below is left out on
    // purpose of contrast: adding it here would make the route hard to follow.
    uint32_t colors[] = {0xe4572e, 0x29bf12, 0x7b5ea7, 0xf2f2f2, 0x00a6a6, 0xff6fb5};
    for (int i = 0; i < 34; ++i) {
        float x = f.Rng.Range(0.05f, 0.95f), y = f.Rng.Range(0.04f, 0.8f);
        f.C.Ellipse(f.X(x), f.Y(y), f.Rng.Range(8, 16), f.Rng.Range(6, 12), Solid(Hex(colors[i % 6])));
    }
    // The route is painted over the scattered holds. It climbs in even steps from 0.78 to 0.78 - 8
    // * 0.085 = 0.10 of the height and sways up to 0.12 of the width around 0.45.
    for (int i = 0; i < 9; ++i) {
        float x = 0.45f + 0.12f * std::sin(i * 1.3f), y = 0.78f - i * 0.085f;
        f.C.Ellipse(f.X(x), f.Y(y), 15, 11, Solid(Hex(0xffd23f)));
        f.C.Ellipse(f.X(x) - 3, f.Y(y) - 3, 6, 4, Solid(Hex(0xfff1a8)));
    }
    f.C.Line(f.X(0.88f), 0, f.X(0.88f), f.Y(0.85f), 4, Solid(Hex(0xe8b04a)));
    f.C.RoundRect(-10, f.Y(0.85f), f.W + 20, f.Y(0.2f), 16, Solid(Hex(0x2b2d42)));
    f.C.Line(0, f.Y(0.9f), f.W, f.Y(0.9f), 3, Solid(Hex(0x3d405b)));
    f.C.Text("Banana Split", f.X(0.06f), f.Y(0.9f), f.H * 0.035f, Hex(0xffd23f), 0, true);
}

void CliffClimb(Canvas& c) {
    Frame f(c, 22);
    Sky(f, 0x7cc6fe, 0xf9e2b2);
    Glow(f, f.X(0.2f), f.Y(0.2f), f.X(0.4f), Hex(0xfff2c2), 0.7f);
    f.C.Polygon({f.X(0.35f), 0, f.W, 0, f.W, f.H, f.X(0.2f), f.H, f.X(0.3f), f.Y(0.6f), f.X(0.42f), f.Y(0.35f)},
                Linear(f.X(0.3f), 0, f.W, f.H, Hex(0xc9a27e), Hex(0x8c6a52)));
    for (int i = 0; i < 8; ++i)
        f.C.Line(f.X(0.45f + 0.06f * i), f.Y(0.05f), f.X(0.4f + 0.07f * i), f.Y(0.95f), 3, Solid(Hex(0x7a5b45)), 0.4f);
    // The two parts of the rope meet at 0.6 of the width and 0.42 of the height, straight below
    // the climber's head. He is drawn afterwards, in front of the rope, so moving him means moving
    // that joint as well.
    f.C.Line(f.X(0.62f), 0, f.X(0.6f), f.Y(0.42f), 3, Solid(Hex(0xe4572e)));
    f.C.Line(f.X(0.6f), f.Y(0.42f), f.X(0.5f), f.H, 3, Solid(Hex(0xe4572e)));
    const auto& tobin = Member("Tobin").Look;
    // Works on a copy, so the harness is worn in this scene only and the cast entry keeps its own
    // outfit.
    Look climbing = tobin;
    climbing.Outfit = Outfit::Harness;
    DrawFigure(f.C, climbing, f.X(0.6f), f.Y(0.3f), f.X(0.05f), Face::Laugh, Pose::HandsUp);
}

void TapedFinger(Canvas& c) {
    Frame f(c, 23);
    WoodTable(f, 0, 0x9c7a5b);
    // Uses the cast's skin colour so that the hand matches the other pictures of him.
    const Color skin = Member("Tobin").Look.Skin;
    Paint sk = Linear(0, f.Y(0.4f), 0, f.H, Shade(skin, 1.05f), Shade(skin, 0.9f));
    f.C.RoundRect(f.X(0.22f), f.Y(0.55f), f.X(0.56f), f.Y(0.5f), f.X(0.16f), sk);
    // Position and tip height of each finger, paired by index. The fingers are thick lines running
    // from the tip down into the palm, which is why they start at 0.62, below the top of the palm
    // at 0.55.
    float fx[] = {0.28f, 0.41f, 0.54f, 0.67f};
    float top[] = {0.3f, 0.22f, 0.25f, 0.33f};
    for (int i = 0; i < 4; ++i)
        f.C.Line(f.X(fx[i]), f.Y(0.62f), f.X(fx[i]), f.Y(top[i]), f.X(0.11f), sk);
    f.C.Line(f.X(0.8f), f.Y(0.78f), f.X(0.92f), f.Y(0.56f), f.X(0.12f), sk);
    // Four strips of tape around the third finger. At 0.13 of the width they are wider than the
    // finger's 0.11, so they seem to wrap round it. The 0.54 here and in the little face below
    // must match fx[2].
    for (int i = 0; i < 4; ++i)
        f.C.RoundRect(f.X(0.54f) - f.X(0.065f), f.Y(0.29f + 0.07f * i), f.X(0.13f), f.Y(0.045f), 4,
                      Solid(Hex(0xfafafa)));
    float tx = f.X(0.54f), ty = f.Y(0.37f);
    f.C.Circle(tx - 6, ty - 2, 2.5f, Solid(Hex(0x222222)));
    f.C.Circle(tx + 6, ty - 2, 2.5f, Solid(Hex(0x222222)));
    f.C.Arc(tx, ty + 1, 6, PI * 0.2f, PI * 0.8f, 2, Solid(Hex(0x222222)));
    f.C.Text("Steve", f.X(0.62f), f.Y(0.15f), f.H * 0.04f, Hex(0x2b2230), 0, false, true);
    f.C.Line(f.X(0.63f), f.Y(0.21f), f.X(0.58f), f.Y(0.27f), 2, Solid(Hex(0x2b2230)));
}

// Shared by a chat photo and the LakeShore background. Only the sparkles on the water use the
// Frame's generator, so the seed changes those and nothing else.
void LakeSunrise(Canvas& c, uint32_t seed) {
    Frame f(c, seed);
    Sky(f, 0xffa26b, 0xffe3b3, 0.6f);
    f.C.Circle(f.X(0.35f), f.Y(0.5f), f.X(0.09f), Solid(Hex(0xfff1c7)));
    Glow(f, f.X(0.35f), f.Y(0.5f), f.X(0.35f), Hex(0xfff1c7), 0.6f);
    f.C.Polygon({0, f.Y(0.55f), f.X(0.2f), f.Y(0.46f), f.X(0.45f), f.Y(0.53f), f.X(0.7f), f.Y(0.44f), f.W, f.Y(0.52f),
                 f.W, f.Y(0.6f), 0, f.Y(0.6f)},
                Solid(Hex(0xb56b6b)), 0.7f);
    f.C.Polygon(
        {f.X(0.62f), f.Y(0.6f), f.X(0.72f), f.Y(0.22f), f.X(0.86f), f.Y(0.18f), f.W, f.Y(0.25f), f.W, f.Y(0.6f)},
        Linear(f.X(0.7f), f.Y(0.2f), f.W, f.Y(0.6f), Hex(0x8c6a6a), Hex(0x5b4452)));
    // The water goes down after the sun and the hills and cuts them off at 0.6 of the height. The
    // light on the water and the pines follow, the former at 0.35 of the width so that it lies
    // straight below the sun.
    Water(f, f.Y(0.6f), 0x6b6fa8, 0xf2b28a, 0xfff1c7);
    f.C.Line(f.X(0.35f), f.Y(0.61f), f.X(0.35f), f.Y(0.9f), f.X(0.05f), Solid(Hex(0xfff1c7)), 0.25f);
    for (int i = 0; i < 7; ++i)
        Pine(f, f.X(0.05f + 0.08f * i), f.Y(0.6f), f.Y(0.08f + 0.03f * (i % 3)), 0x3b4a47);
    f.C.Ellipse(f.X(0.2f), f.Y(0.95f), f.X(0.35f), f.Y(0.08f), Solid(Hex(0x7d7a7f)));
    f.C.Ellipse(f.X(0.2f), f.Y(0.93f), f.X(0.3f), f.Y(0.05f), Solid(Hex(0x99969b)));
}

void StarterJar(Canvas& c) {
    Frame f(c, 31);
    f.C.Flood(Linear(0, 0, 0, f.H, Hex(0xf6e7d2), Hex(0xe9d3b5)));
    WoodTable(f, f.Y(0.78f), 0xc49a6c);
    float x = f.X(0.5f), top = f.Y(0.2f), jw = f.X(0.5f), jh = f.Y(0.6f);
    // The jar is built from the inside out: dough in the lower 65 percent, bubbles, then the glass
    // as a see-through layer over both, and last the lid and the label. Painting the glass earlier
    // would leave the dough lying in front of it.
    f.C.RoundRect(x - jw / 2, top + jh * 0.35f, jw, jh * 0.65f, 30, Solid(Hex(0xf1e4c6)));
    Rng br(7);
    // Bubbles stay between 40 and 95 percent of the jar's height, inside the dough, which starts
    // at 35 percent.
    for (int i = 0; i < 40; ++i)
        f.C.Ring(x + br.Range(-jw * 0.4f, jw * 0.4f), top + br.Range(jh * 0.4f, jh * 0.95f), br.Range(3, 9), 2,
                 Solid(Hex(0xcdb88f)));
    f.C.RoundRect(x - jw / 2, top, jw, jh, 30, Solid(Hex(0xe8f4f7)), 0.35f);
    f.C.RoundRect(x - jw / 2 + 12, top + 20, 14, jh - 60, 7, Solid(Hex(0xffffff)), 0.5f);
    f.C.RoundRect(x - jw * 0.42f, top - f.Y(0.05f), jw * 0.84f, f.Y(0.07f), 10, Solid(Hex(0xb98a52)));
    RotRect(f, x, top + jh * 0.5f, jw * 0.62f, f.Y(0.11f), -0.05f, Solid(Hex(0xfffaf0)));
    f.C.Text("Gerald", x, top + jh * 0.5f - f.H * 0.03f, f.H * 0.05f, Hex(0x6b2d1f), 1, true, true);
    for (int i = 0; i < 30; ++i)
        f.C.Circle(f.Rng.Range(0, f.W), f.Rng.Range(f.Y(0.78f), f.H), f.Rng.Range(1, 3), Solid(Hex(0xffffff)), 0.7f);
}

// The point is the centre and s the half-width. The swirl is two open arcs, the inner one starting
// half a turn further round, over a paint whose bright spot sits up and to the left.
void Bun(Frame& f, float x, float y, float s) {
    f.C.Ellipse(x, y + s * 0.1f, s, s * 0.78f, Solid(Hex(0x8a4b1c)), 0.35f);
    f.C.Ellipse(x, y, s, s * 0.75f, Radial(x - s * 0.3f, y - s * 0.3f, s * 1.3f, Hex(0xf0b35e), Hex(0xb8651f)));
    f.C.Arc(x, y, s * 0.5f, 0, PI * 1.5f, s * 0.12f, Solid(Hex(0x8a4b1c)), 0.6f);
    f.C.Arc(x, y, s * 0.22f, PI, PI * 2.5f, s * 0.1f, Solid(Hex(0x8a4b1c)), 0.6f);
    // The seed comes from the position, so a bun keeps its sugar grains wherever it stands in the
    // drawing order, and buns in different places differ: x = 100, y = 50 gives 750. Converting a
    // negative number to unsigned here is undefined, so x * 7 + y must not be below zero.
    Rng r(uint32_t(x * 7 + y));
    for (int i = 0; i < 8; ++i)
        f.C.Circle(x + r.Range(-s * 0.6f, s * 0.6f), y + r.Range(-s * 0.4f, s * 0.4f), s * 0.05f, Solid(Hex(0xfff8ea)));
}

void BunTray(Canvas& c) {
    Frame f(c, 32);
    WoodTable(f, 0, 0xb08257);
    f.C.RoundRect(f.X(0.06f), f.Y(0.12f), f.X(0.88f), f.Y(0.76f), 24, Solid(Hex(0x3a3a40)));
    f.C.RoundRect(f.X(0.08f), f.Y(0.135f), f.X(0.84f), f.Y(0.73f), 20, Solid(Hex(0xf3e9d6)));
    // The centres lie at 0.24, 0.50 and 0.76 across and from 0.24 to 0.78 down, which keeps the
    // grid even within the tray.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            Bun(f, f.X(0.24f + 0.26f * col), f.Y(0.24f + 0.18f * row), f.X(0.1f));
    for (int i = 0; i < 3; ++i) {
        std::vector<float> steam;
        for (int k = 0; k <= 14; ++k) {
            steam.push_back(f.X(0.3f + 0.2f * i) + 10 * std::sin(k * 0.8f + i));
            steam.push_back(f.Y(0.2f) - k * f.Y(0.012f));
        }
        f.C.Polyline(steam, 5, Solid(Hex(0xffffff)), 0.45f);
    }
}

void DoughDiamond(Canvas& c) {
    Frame f(c, 33);
    WoodTable(f, 0, 0xa77b52);
    for (int i = 0; i < 120; ++i)
        f.C.Circle(f.Rng.Range(0, f.W), f.Rng.Range(0, f.H), f.Rng.Range(2, 7), Solid(Hex(0xfbf6ec)), 0.5f);
    // Both radii come from the width, so the loaf keeps its 6 to 5 proportions on a canvas of any
    // shape.
    float x = f.X(0.5f), y = f.Y(0.5f), rx = f.X(0.36f), ry = f.X(0.3f);
    f.C.Ellipse(x + 8, y + 14, rx, ry, Solid(Hex(0x000000)), 0.18f);
    f.C.Ellipse(x, y, rx, ry, Radial(x - rx * 0.3f, y - ry * 0.4f, rx * 1.4f, Hex(0xfff4e0), Hex(0xe6cfa6)));
    // Seven cuts in each direction, the middle one at i = 0 passing through the centre and the
    // others a quarter of rx apart.
    for (int i = -3; i <= 3; ++i) {
        f.C.Fill(
            {x - rx, y - ry, x + rx, y + ry},
            [=](float px, float py) {
                // Since 0.7 is close to one over the square root of two, this is nearly the true
                // distance in pixels to a diagonal line, and subtracting 2.5 makes a cut about 5
                // pixels wide. The second lambda flips the sign of the y part for the other
                // diagonal.
                float d1 = std::fabs((px - x) * 0.7f + (py - y) * 0.7f - i * rx * 0.25f) - 2.5f;
                // Keeps the cuts within an ellipse of 80 percent of the loaf, leaving a plain
                // border.
                return std::max(d1, SdEllipse(px, py, x, y, rx * 0.8f, ry * 0.8f));
            },
            Solid(Hex(0xc9a877)));
        f.C.Fill(
            {x - rx, y - ry, x + rx, y + ry},
            [=](float px, float py) {
                float d2 = std::fabs((px - x) * 0.7f - (py - y) * 0.7f - i * rx * 0.25f) - 2.5f;
                return std::max(d2, SdEllipse(px, py, x, y, rx * 0.8f, ry * 0.8f));
            },
            Solid(Hex(0xc9a877)));
    }
    RotRect(f, f.X(0.55f), f.Y(0.88f), f.X(0.9f), f.Y(0.06f), -0.12f, Solid(Hex(0xd9b07a)));
}

// Takes the top left corner, and all parts are fractions of sw and sh, so it can be drawn at any
// size. The night flag changes the colour of the wall only.
void Storefront(Frame& f, float x, float y, float sw, float sh, bool night) {
    f.C.RoundRect(x, y, sw, sh, 4, Solid(Hex(night ? 0x5c3b3b : 0x7a4e43)));
    // Each stripe of the awning hangs to 0.18 on its left and 0.14 on its right, which gives the
    // lower edge a saw-tooth line.
    for (int i = 0; i < 8; ++i)
        f.C.Polygon({x + sw * i / 8, y, x + sw * (i + 1) / 8, y, x + sw * (i + 1) / 8, y + sh * 0.14f, x + sw * i / 8,
                     y + sh * 0.18f},
                    Solid(Hex(i % 2 ? 0xf7f1e6 : 0xd64550)));
    f.C.RoundRect(x + sw * 0.08f, y + sh * 0.28f, sw * 0.55f, sh * 0.5f, 4, Solid(Hex(0xffd9a0)));
    Glow(f, x + sw * 0.35f, y + sh * 0.5f, sw * 0.5f, Hex(0xffd9a0), 0.35f);
    f.C.RoundRect(x + sw * 0.7f, y + sh * 0.3f, sw * 0.22f, sh * 0.7f, 3, Solid(Hex(0x3b2422)));
    for (int i = 0; i < 3; ++i)
        Bun(f, x + sw * (0.18f + 0.17f * i), y + sh * 0.7f, sw * 0.05f);
}

void NeonCroissant(Frame& f, float x, float y, float s) {
    Glow(f, x, y, s * 2.2f, Hex(0xff4fa3), 0.5f);
    // A crescent outlined in neon tube, with the ridges of the pastry across it.
    auto crescent = [=](float px, float py) {
        // A circle with a second, lower one cut out: the larger of the first distance and the
        // negated second keeps points that are inside the first and outside the other. What
        // remains is an arch with its tips pointing down.
        return std::max(SdCircle(px, py, x, y, s), -SdCircle(px, py, x, y + s * 0.75f, s * 0.95f));
    };
    f.C.Fill(
        {x - s * 1.2f, y - s * 1.2f, x + s * 1.2f, y + s * 1.2f},
        [=](float px, float py) { return std::fabs(crescent(px, py)) - s * 0.05f; }, Solid(Hex(0xffb3d9)));
    for (int i = -2; i <= 2; ++i) {
        // Ridges fan out around straight up, at most 0.84 radians to either side. Their inner ends
        // are shifted down by 0.12 s.
        float a = -PI / 2 + i * 0.42f;
        float ca = std::cos(a), sa = std::sin(a);
        f.C.Line(x + ca * s * 0.5f, y + sa * s * 0.5f + s * 0.12f, x + ca * s * 0.95f, y + sa * s * 0.95f, s * 0.08f,
                 Solid(Hex(0xffb3d9)));
    }
}

void BakeryQueue(Canvas& c) {
    Frame f(c, 34);
    Sky(f, 0x9ed0f0, 0xf7e6c8, 0.5f);
    Skyline(f, f.Y(0.55f), f.Y(0.3f), 0xb7b3c7, 0xf7f1e6, 0.1f);
    // The pavement and road start left of the canvas and are 110 percent wide, so their side edges
    // never show.
    f.C.RoundRect(f.X(-0.05f), f.Y(0.55f), f.X(1.1f), f.Y(0.5f), 0, Solid(Hex(0xcfc6bb)));
    f.C.RoundRect(f.X(-0.05f), f.Y(0.82f), f.X(1.1f), f.Y(0.2f), 0, Solid(Hex(0x6d6a75)));
    Storefront(f, f.X(0.04f), f.Y(0.28f), f.X(0.5f), f.Y(0.3f), false);
    f.C.RoundRect(f.X(0.1f), f.Y(0.245f), f.X(0.38f), f.Y(0.045f), 6, Solid(Hex(0x3b2422)));
    f.C.Text("Quenby", f.X(0.29f), f.Y(0.248f), f.H * 0.03f, Hex(0xf7e3b5), 1, true, true);
    NeonCroissant(f, f.X(0.84f), f.Y(0.37f), f.X(0.07f));
    // The queue stands at 0.8, on the pavement just above the road, which begins at 0.82.
    Silhouettes(f, f.Y(0.8f), 7, f.X(0.028f), 0x4a4e69, 340);
}

void ClubAfterHours(Canvas& c) {
    Frame f(c, 41);
    f.C.Flood(Linear(0, 0, 0, f.H, Hex(0x2a1a1f), Hex(0x120c10)));
    f.C.RoundRect(f.X(0.55f), f.Y(0.08f), f.X(0.38f), f.Y(0.36f), 6, Solid(Hex(0x33425c)));
    Rain(f, f.X(0.56f), f.Y(0.09f), f.X(0.92f), f.Y(0.43f), 40);
    // The window bars come after the rain so that the streaks seem to fall outside.
    f.C.Line(f.X(0.74f), f.Y(0.08f), f.X(0.74f), f.Y(0.44f), 6, Solid(Hex(0x2a1a1f)));
    f.C.Line(f.X(0.55f), f.Y(0.26f), f.X(0.93f), f.Y(0.26f), 6, Solid(Hex(0x2a1a1f)));
    Glow(f, f.X(0.3f), f.Y(0.25f), f.X(0.45f), Hex(0xffc07a), 0.35f);
    f.C.Line(f.X(0.3f), 0, f.X(0.3f), f.Y(0.18f), 2, Solid(Hex(0x5a4a3a)));
    f.C.Polygon({f.X(0.24f), f.Y(0.22f), f.X(0.36f), f.Y(0.22f), f.X(0.33f), f.Y(0.17f), f.X(0.27f), f.Y(0.17f)},
                Solid(Hex(0xffc07a)));
    f.C.RoundRect(0, f.Y(0.7f), f.W, f.Y(0.3f), 0, Solid(Hex(0x3a2418)));
    for (int i = 0; i < 3; ++i) {
        float tx = f.X(0.15f + 0.33f * i), ty = f.Y(0.66f);
        f.C.RoundRect(tx - f.X(0.1f), ty, f.X(0.2f), f.Y(0.02f), 3, Solid(Hex(0x4b3224)));
        f.C.Line(tx, ty, tx, ty + f.Y(0.12f), 6, Solid(Hex(0x4b3224)));
        // Runs for -1 and 1 only, placing one chair on each half of the table top. The seat is
        // shifted by 0.06 either way and its legs stand at 0.03 and 0.09 from the middle, mirrored
        // by the sign.
        for (int s = -1; s <= 1; s += 2) {
            f.C.RoundRect(tx + s * f.X(0.06f) - f.X(0.04f), ty - f.Y(0.08f), f.X(0.08f), f.Y(0.012f), 2,
                          Solid(Hex(0x5e4030)));
            f.C.Line(tx + s * f.X(0.03f), ty - f.Y(0.07f), tx + s * f.X(0.03f), ty, 4, Solid(Hex(0x5e4030)));
            f.C.Line(tx + s * f.X(0.09f), ty - f.Y(0.07f), tx + s * f.X(0.09f), ty, 4, Solid(Hex(0x5e4030)));
        }
    }
    Piano(f, f.X(0.04f), f.Y(0.42f), f.X(0.22f), 0x0e0b0d);
}

void PianoKeys(Canvas& c) {
    Frame f(c, 42);
    f.C.Flood(Linear(0, 0, 0, f.H, Hex(0x1b1214), Hex(0x2e1d1a)));
    Candle(f, f.X(0.82f), f.Y(0.3f), f.X(0.06f));
    RotRect(f, f.X(0.42f), f.Y(0.2f), f.X(0.5f), f.Y(0.22f), -0.03f, Solid(Hex(0xf2ead8)));
    for (int i = 0; i < 5; ++i)
        RotRect(f, f.X(0.42f), f.Y(0.13f + 0.035f * i), f.X(0.44f), 1.5f, -0.03f, Solid(Hex(0x6b5e50)));
    for (int i = 0; i < 7; ++i)
        f.C.Circle(f.X(0.24f + 0.05f * i), f.Y(0.13f + 0.035f * (i % 5)), 4, Solid(Hex(0x2b2230)));
    // Keys in perspective: wider towards the viewer.
    int keys = 12;
    for (int i = 0; i < keys; ++i) {
        float t0 = float(i) / keys, t1 = float(i + 1) / keys;
        float topY = f.Y(0.45f), botY = f.H;
        // Maps a position along the keyboard, 0 to 1, to a pixel at a given height. The keyboard
        // is 0.8 of the canvas wide at the top and 1.7 at the bottom, so at the lower edge t = 0
        // lies at -0.35 of the width and the outermost keys run out of the picture.
        auto xAt = [&](float t, float y) {
            float k = (y - topY) / (botY - topY);
            return f.X(0.5f) + (t - 0.5f) * f.W * (0.8f + 0.9f * k);
        };
        f.C.Polygon(
            {xAt(t0, topY) + 1, topY, xAt(t1, topY) - 1, topY, xAt(t1, botY) - 2, botY, xAt(t0, botY) + 2, botY},
            Linear(0, topY, 0, botY, Hex(0xdcd6cc), Hex(0xfbf8f2)));
        if (i % 7 != 2 && i % 7 != 6 && i < keys - 1) {
            float bt0 = t1 - 0.025f, bt1 = t1 + 0.025f, bb = topY + (botY - topY) * 0.55f;
            f.C.Polygon({xAt(bt0, topY), topY, xAt(bt1, topY), topY, xAt(bt1, bb), bb, xAt(bt0, bb), bb},
                        Linear(0, topY, 0, bb, Hex(0x1a1a1a), Hex(0x3a3a3a)));
        }
    }
    f.C.RoundRect(0, f.Y(0.41f), f.W, f.Y(0.045f), 2, Solid(Hex(0x0e0b0d)));
}

void PhotoWall(Canvas& c) {
    Frame f(c, 43);
    f.C.Flood(Solid(Hex(0x5a2e2a)));
    // Odd rows are shifted left by half a brick's step to break the joints, and the eighth column
    // makes up for the shift at the right edge: 0.98 - 0.07 + 0.13 = 1.04. The flood colour shows
    // through the gaps as mortar.
    for (int row = 0; row < 20; ++row)
        for (int col = 0; col < 8; ++col)
            f.C.RoundRect(f.X(col * 0.14f - (row % 2) * 0.07f), f.Y(row * 0.05f), f.X(0.13f), f.Y(0.045f), 2,
                          Solid(Hex(row % 3 ? 0x6b3732 : 0x733c36)));
    struct Fr {
        float X, Y, W, H;
    } frames[] = {{0.06f, 0.06f, 0.28f, 0.22f}, {0.4f, 0.04f, 0.22f, 0.28f}, {0.68f, 0.08f, 0.26f, 0.2f},
                  {0.08f, 0.36f, 0.24f, 0.3f},  {0.38f, 0.38f, 0.3f, 0.24f}, {0.72f, 0.34f, 0.22f, 0.28f},
                  {0.1f, 0.72f, 0.3f, 0.22f},   {0.46f, 0.7f, 0.22f, 0.26f}, {0.74f, 0.7f, 0.2f, 0.22f}};
    // Counts along with the loop and picks the variation: the frame colour and hair alternate, and
    // the fifth picture gets a cap.
    int i = 0;
    for (auto& fr : frames) {
        float x = f.X(fr.X), y = f.Y(fr.Y), fw = f.X(fr.W), fh = f.Y(fr.H);
        f.C.RoundRect(x + 5, y + 7, fw, fh, 3, Solid(Hex(0x000000)), 0.3f);
        f.C.RoundRect(x, y, fw, fh, 3, Solid(Hex(i % 2 ? 0x1c1a18 : 0xc9a45c)));
        f.C.RoundRect(x + 8, y + 8, fw - 16, fh - 16, 2, Solid(Hex(0xe8dcc2)));
        Look l;
        l.Skin = l.Hair = l.Clothes = l.Accent = l.Legs = Hex(0x6b5a48);
        // The sitters share one sepia tone, so only the outline, hair and hat tell them apart.
        l.HairStyle = i % 2 ? Hair::Short : Hair::Long;
        if (i == 4)
            l.Extra = Extra::Beanie;
        // Each portrait is drawn on its own print so that it stays inside the frame.
        Canvas print{int(fw - 16), int(fh - 16)};
        print.Flood(Linear(0, 0, 0, fh, Hex(0xe8dcc2), Hex(0xcdb994)));
        DrawBust(print, l, (fw - 16) / 2, (fh - 16) * 0.48f, fh * 0.15f, Face::Calm);
        // The print is 16 pixels smaller than the frame in each direction, so an offset of 8
        // leaves an even border. Frames must therefore be larger than 16 pixels both ways; the
        // narrowest here is 0.2 of the canvas.
        f.C.Blit(print, x + 8, y + 8);
        ++i;
    }
}

void JazzPoster(Canvas& c) {
    Frame f(c, 44);
    f.C.Flood(Linear(0, 0, 0, f.H, Hex(0x16213e), Hex(0x0f1428)));
    Paint gold = Solid(Hex(0xe2b448));
    f.C.Line(f.X(0.06f), f.Y(0.04f), f.X(0.94f), f.Y(0.04f), 3, gold);
    f.C.Line(f.X(0.06f), f.Y(0.96f), f.X(0.94f), f.Y(0.96f), 3, gold);
    f.C.Line(f.X(0.06f), f.Y(0.04f), f.X(0.06f), f.Y(0.96f), 3, gold);
    f.C.Line(f.X(0.94f), f.Y(0.04f), f.X(0.94f), f.Y(0.96f), 3, gold);
    for (int i = 0; i < 9; ++i) {
        // Nine rays spread from 1.1 to 1.9 times pi. The sine is negative there and y grows
        // downwards, so they fan out over the upper half. The disc in the background colour then
        // hides the point where they meet.
        float a = PI * (1.1f + 0.8f * i / 8);
        f.C.Line(f.X(0.5f), f.Y(0.5f), f.X(0.5f) + f.X(0.6f) * std::cos(a), f.Y(0.5f) + f.X(0.6f) * std::sin(a), 2,
                 gold, 0.5f);
    }
    f.C.Circle(f.X(0.5f), f.Y(0.5f), f.X(0.2f), Solid(Hex(0x16213e)));
    f.C.Ring(f.X(0.5f), f.Y(0.5f), f.X(0.2f), 3, gold);
    Piano(f, f.X(0.33f), f.Y(0.5f), f.X(0.15f), 0xe2b448);
    f.C.Text("FORTY YEARS", f.X(0.5f), f.Y(0.1f), f.H * 0.04f, Hex(0xe2b448), 1, true);
    f.C.Text("of the basement club", f.X(0.5f), f.Y(0.16f), f.H * 0.03f, Hex(0xd9c9a3), 1, false, true);
    f.C.Text("Jasper Lindqvale", f.X(0.5f), f.Y(0.74f), f.H * 0.055f, Hex(0xe2b448), 1, true, true);
    f.C.Text("new music - Friday - nine o'clock", f.X(0.5f), f.Y(0.84f), f.H * 0.027f, Hex(0xd9c9a3), 1);
}

// Centred on (x, y) and 2 s wide. The glow reaches 1.6 s, so it shows all round the sign and
// lights the wall behind it.
void OnAirSign(Frame& f, float x, float y, float s) {
    Glow(f, x, y, s * 1.6f, Hex(0xff3b3b), 0.45f);
    f.C.RoundRect(x - s, y - s * 0.35f, s * 2, s * 0.7f, s * 0.15f, Solid(Hex(0xe02424)));
    f.C.Text("ON AIR", x, y - s * 0.25f, s * 0.42f, Hex(0xfff0f0), 1, true);
}

void Microphone(Frame& f, float x, float y, float s) {
    f.C.Line(x + s * 1.2f, y - s * 1.5f, x + s * 0.3f, y - s * 0.2f, s * 0.08f, Solid(Hex(0x3a3a44)));
    f.C.RoundRect(x - s * 0.25f, y - s * 0.5f, s * 0.5f, s * 0.95f, s * 0.25f, Solid(Hex(0x2a2a30)));
    for (int i = 0; i < 4; ++i)
        f.C.Line(x - s * 0.2f, y - s * 0.35f + i * s * 0.15f, x + s * 0.2f, y - s * 0.35f + i * s * 0.15f, s * 0.03f,
                 Solid(Hex(0x55555f)));
    f.C.Ring(x, y, s * 0.42f, s * 0.05f, Solid(Hex(0x55555f)));
}

void RadioStudio(Canvas& c) {
    Frame f(c, 51);
    f.C.Flood(Linear(0, 0, 0, f.H, Hex(0x2b1d3f), Hex(0x171022)));
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 5; ++j)
            f.C.RoundRect(f.X(0.05f + 0.15f * i), f.Y(0.05f + 0.1f * j), f.X(0.13f), f.Y(0.085f), 6,
                          Solid(Hex(0x3a2a52)));
    OnAirSign(f, f.X(0.7f), f.Y(0.12f), f.X(0.15f));
    f.C.RoundRect(0, f.Y(0.66f), f.W, f.Y(0.34f), 0, Solid(Hex(0x24242c)));
    for (int i = 0; i < 10; ++i) {
        float x = f.X(0.08f + 0.09f * i);
        f.C.Line(x, f.Y(0.72f), x, f.Y(0.9f), 4, Solid(Hex(0x0f0f12)));
        // The factor 7 modulo 11 scatters the ten sliders without a generator and gives ten
        // different heights: 0, 7, 3, 10, 6 and so on. The highest step, 10, puts a knob at 0.88,
        // just within the slot that ends at 0.9.
        f.C.RoundRect(x - 9, f.Y(0.74f + 0.014f * ((i * 7) % 11)), 18, 12, 3, Solid(Hex(i % 3 ? 0xdcdce6 : 0xff6f91)));
    }
    for (int i = 0; i < 10; ++i)
        f.C.Circle(f.X(0.08f + 0.09f * i), f.Y(0.69f), 5, Solid(Hex(i % 4 ? 0x49d17a : 0xffc857)));
    Microphone(f, f.X(0.45f), f.Y(0.45f), f.X(0.12f));
    Mug(f, f.X(0.85f), f.Y(0.55f), f.X(0.1f), 0xff6f91);
}

void SelkaOnAir(Canvas& c) {
    Frame f(c, 52);
    f.C.Flood(Linear(0, 0, 0, f.H, Hex(0x3a2352), Hex(0x1c1229)));
    OnAirSign(f, f.X(0.78f), f.Y(0.1f), f.X(0.12f));
    const auto& selka = Member("Selka").Look;
    DrawBust(f.C, selka, f.X(0.5f), f.Y(0.42f), f.X(0.2f), Face::Wink);
    // The microphone comes after the bust and so stands in front of her, and the desk after that
    // hides whatever reaches below 0.9.
    Microphone(f, f.X(0.3f), f.Y(0.78f), f.X(0.12f));
    f.C.RoundRect(0, f.Y(0.9f), f.W, f.Y(0.1f), 0, Solid(Hex(0x24242c)));
}

// The seed affects the skyline alone; the sun, mast and railing are fixed.
void RooftopSunrise(Canvas& c, uint32_t seed) {
    Frame f(c, seed);
    Sky(f, 0x5b4b8a, 0xffb38a, 0.75f);
    f.C.Circle(f.X(0.6f), f.Y(0.62f), f.X(0.12f), Solid(Hex(0xffe3a3)));
    Glow(f, f.X(0.6f), f.Y(0.62f), f.X(0.5f), Hex(0xffe3a3), 0.5f);
    Skyline(f, f.Y(0.8f), f.Y(0.35f), 0x3b2f55, 0xffd27a, 0.15f);
    f.C.Line(f.X(0.18f), f.Y(0.3f), f.X(0.18f), f.Y(0.8f), 5, Solid(Hex(0x2b2240)));
    // Crossbars of the mast, whose half-widths shrink from 12 pixels at the top to 6 at the
    // fourth.
    for (int i = 0; i < 4; ++i)
        f.C.Line(f.X(0.18f) - 12 + i * 2, f.Y(0.36f + 0.08f * i), f.X(0.18f) + 12 - i * 2, f.Y(0.36f + 0.08f * i), 3,
                 Solid(Hex(0x2b2240)));
    f.C.Circle(f.X(0.18f), f.Y(0.3f), 5, Solid(Hex(0xff4f4f)));
    f.C.RoundRect(0, f.Y(0.8f), f.W, f.Y(0.2f), 0, Solid(Hex(0x241c36)));
    for (int i = 0; i < 14; ++i)
        f.C.Line(f.X(0.07f * i), f.Y(0.76f), f.X(0.07f * i), f.Y(0.8f), 3, Solid(Hex(0x241c36)));
    f.C.Line(0, f.Y(0.76f), f.W, f.Y(0.76f), 3, Solid(Hex(0x241c36)));
}

void PancakeCafe(Canvas& c) {
    Frame f(c, 53);
    f.C.Flood(Linear(0, 0, 0, f.H, Hex(0xfff1d6), Hex(0xf5d6b0)));
    f.C.RoundRect(f.X(0.55f), f.Y(0.05f), f.X(0.4f), f.Y(0.35f), 8, Solid(Hex(0xbfe3f5)));
    Glow(f, f.X(0.75f), f.Y(0.2f), f.X(0.5f), Hex(0xffffff), 0.5f);
    WoodTable(f, f.Y(0.5f), 0xc98f5a);
    f.C.Ellipse(f.X(0.45f), f.Y(0.78f), f.X(0.4f), f.Y(0.09f), Solid(Hex(0xf7f7f7)));
    // Stacked from the bottom up, from 0.74 to 0.58 of the height, so each pancake covers the back
    // of the one below. The gradient's ends move by the same 0.04 per step; otherwise the upper
    // ones would all take on the light colour.
    for (int i = 0; i < 5; ++i)
        f.C.Ellipse(f.X(0.45f), f.Y(0.74f - 0.04f * i), f.X(0.32f), f.Y(0.055f),
                    Linear(0, f.Y(0.7f - 0.04f * i), 0, f.Y(0.78f - 0.04f * i), Hex(0xf2c27a), Hex(0xc98a3a)));
    f.C.Ellipse(f.X(0.45f), f.Y(0.56f), f.X(0.25f), f.Y(0.04f), Solid(Hex(0x9a4f1a)));
    f.C.Line(f.X(0.3f), f.Y(0.57f), f.X(0.28f), f.Y(0.66f), 10, Solid(Hex(0x9a4f1a)));
    f.C.Line(f.X(0.58f), f.Y(0.57f), f.X(0.6f), f.Y(0.7f), 10, Solid(Hex(0x9a4f1a)));
    f.C.RoundRect(f.X(0.4f), f.Y(0.5f), f.X(0.1f), f.Y(0.05f), 6, Solid(Hex(0xfff6c9)));
    Mug(f, f.X(0.85f), f.Y(0.62f), f.X(0.12f), 0x6c8ea4);
}

void MapDesk(Canvas& c) {
    Frame f(c, 61);
    WoodTable(f, 0, 0x6b4a33);
    Paper(f, f.X(0.5f), f.Y(0.45f), f.X(0.78f), f.Y(0.62f), -0.06f);
    // The map's contours have a fixed generator apart from the table's grain. Each line jitters by
    // 8 pixels either way and climbs 2 pixels per point, 24 over its length.
    Rng r(3);
    for (int i = 0; i < 5; ++i) {
        std::vector<float> line;
        float y0 = f.Y(0.25f + 0.08f * i);
        for (int k = 0; k <= 12; ++k) {
            line.push_back(f.X(0.2f + 0.05f * k));
            line.push_back(y0 + r.Range(-8, 8) - k * 2);
        }
        f.C.Polyline(line, 2, Solid(Hex(0x7a6a58)), 0.6f);
    }
    f.C.Ring(f.X(0.35f), f.Y(0.78f), f.X(0.08f), 6, Solid(Hex(0xa07a4a)), 0.35f);
    f.C.Ring(f.X(0.6f), f.Y(0.3f), f.X(0.06f), 5, Solid(Hex(0xa07a4a)), 0.3f);
    f.C.RoundRect(f.X(0.74f), f.Y(0.7f), f.X(0.12f), f.Y(0.1f), 8, Solid(Hex(0x1d1d2b)));
    f.C.RoundRect(f.X(0.76f), f.Y(0.68f), f.X(0.08f), f.Y(0.03f), 4, Solid(Hex(0x3a3a4a)));
    RotRect(f, f.X(0.62f), f.Y(0.6f), f.X(0.36f), 7, -0.7f, Solid(Hex(0x2b2b2b)));
    Mug(f, f.X(0.16f), f.Y(0.1f), f.X(0.16f), 0xc96f3b);
}

void InkBench(Canvas& c) {
    Frame f(c, 62);
    f.C.Flood(Solid(Hex(0xf7f0df)));
    Paint ink = Solid(Hex(0x2f3542));
    // The bench, lamp and tree are placed relative to this ground line, so they mostly move with
    // it, but the tree crown and the top of the lamp have heights of their own.
    float base = f.Y(0.7f);
    f.C.Line(f.X(0.05f), base + 10, f.X(0.95f), base + 6, 2, ink, 0.6f);
    f.C.Line(f.X(0.2f), base - f.Y(0.1f), f.X(0.8f), base - f.Y(0.1f), 4, ink);
    f.C.Line(f.X(0.2f), base - f.Y(0.07f), f.X(0.8f), base - f.Y(0.07f), 4, ink);
    for (int i = 0; i < 3; ++i)
        f.C.Line(f.X(0.18f), base - f.Y(0.14f + 0.04f * i), f.X(0.82f), base - f.Y(0.14f + 0.04f * i), 3, ink);
    for (float u : {0.24f, 0.76f}) {
        f.C.Line(f.X(u), base - f.Y(0.07f), f.X(u), base, 4, ink);
        f.C.Line(f.X(u), base - f.Y(0.24f), f.X(u), base - f.Y(0.1f), 4, ink);
    }
    f.C.Line(f.X(0.88f), base, f.X(0.88f), f.Y(0.2f), 4, ink);
    f.C.Polygon({f.X(0.84f), f.Y(0.22f), f.X(0.92f), f.Y(0.22f), f.X(0.9f), f.Y(0.17f), f.X(0.86f), f.Y(0.17f)}, ink);
    Rng r(9);
    // Sixty short strokes form the crown of the tree. Each sits at a random angle and distance
    // from its middle, squashed to 0.8 in height, and bends from that same angle onwards, so the
    // strokes curl around the crown rather than across it.
    for (int i = 0; i < 60; ++i) {
        float a = r.Range(0, 2 * PI), d = r.Range(0, f.X(0.16f));
        float x = f.X(0.16f) + std::cos(a) * d, y = f.Y(0.3f) + std::sin(a) * d * 0.8f;
        f.C.Arc(x, y, r.Range(6, 14), a, a + 2.2f, 2, ink, 0.7f);
    }
    f.C.Line(f.X(0.16f), f.Y(0.4f), f.X(0.16f), base, 5, ink);
    f.C.Text("room for two", f.X(0.5f), f.Y(0.8f), f.H * 0.04f, Hex(0x2f3542), 1, false, true);
    f.C.Ellipse(f.X(0.4f), base + 8, f.X(0.06f), 5, Solid(Hex(0x6fa8dc)), 0.5f);
}

void ParkMap(Canvas& c) {
    Frame f(c, 63);
    f.C.Flood(Solid(Hex(0xf3ead3)));
    f.C.RoundRect(f.X(0.06f), f.Y(0.05f), f.X(0.88f), f.Y(0.9f), 30, Solid(Hex(0xb9d8a3)));
    Paint path = Solid(Hex(0xf3ead3));
    f.C.Line(f.X(0.06f), f.Y(0.5f), f.X(0.94f), f.Y(0.5f), 22, path);
    f.C.Line(f.X(0.5f), f.Y(0.05f), f.X(0.5f), f.Y(0.95f), 22, path);
    f.C.Circle(f.X(0.5f), f.Y(0.5f), f.X(0.16f), path);
    f.C.Circle(f.X(0.5f), f.Y(0.5f), f.X(0.09f), Solid(Hex(0x8ec5e8)));
    f.C.Ring(f.X(0.5f), f.Y(0.5f), f.X(0.09f), 4, Solid(Hex(0x5a7d9a)));
    f.C.Circle(f.X(0.5f), f.Y(0.5f), f.X(0.02f), Solid(Hex(0xffffff)));
    for (int i = 0; i < 22; ++i) {
        float x = f.Rng.Range(0.1f, 0.9f), y = f.Rng.Range(0.08f, 0.92f);
        // Leaves out trees that would stand on the paths or the fountain. A rejected spot is not
        // tried again, so 22 is the upper limit: (0.3, 0.55) is dropped because it is only 0.05
        // from the middle path, while (0.3, 0.7) is kept.
        if (std::fabs(x - 0.5f) < 0.14f || std::fabs(y - 0.5f) < 0.1f)
            continue;
        f.C.Circle(f.X(x), f.Y(y), f.Rng.Range(10, 18), Solid(Hex(0x6a9c5a)));
        f.C.Circle(f.X(x) - 3, f.Y(y) - 3, 5, Solid(Hex(0x8dbb72)));
    }
    f.C.RoundRect(f.X(0.66f), f.Y(0.41f), f.X(0.1f), f.Y(0.025f), 3, Solid(Hex(0x8a5a3c)));
    f.C.Circle(f.X(0.62f), f.Y(0.58f), 5, Solid(Hex(0xd64550)));
    f.C.Circle(f.X(0.645f), f.Y(0.58f), 5, Solid(Hex(0x3e7cb1)));
    f.C.Ellipse(f.X(0.36f), f.Y(0.62f), 8, 5, Solid(Hex(0x8a5a3c)));
    f.C.Circle(f.X(0.32f), f.Y(0.615f), 4, Solid(Hex(0x8a5a3c)));
    f.C.Text("the right side of the fountain", f.X(0.5f), f.Y(0.9f), f.H * 0.028f, Hex(0x3b4a3a), 1, false, true);
}

void MapOfUs(Canvas& c) {
    Frame f(c, 64);
    f.C.Flood(Linear(0, 0, f.W, f.H, Hex(0xf6ecd4), Hex(0xe9dbb8)));
    f.C.Polygon({0, 0, f.X(0.45f), 0, f.X(0.3f), f.Y(0.2f), f.X(0.12f), f.Y(0.35f), 0, f.Y(0.4f)},
                Solid(Hex(0x8ec5e8)));
    // Repeats the shore points of the sea polygon above as a strip of sand. The two lists have to
    // stay the same or the sand leaves the water's edge.
    f.C.Polyline({f.X(0.45f), 0, f.X(0.3f), f.Y(0.2f), f.X(0.12f), f.Y(0.35f), 0, f.Y(0.4f)}, 14, Solid(Hex(0xf2d79b)));
    for (int i = 0; i < 4; ++i)
        f.C.Arc(f.X(0.12f + 0.06f * i), f.Y(0.08f + 0.04f * i), 10, PI * 1.1f, PI * 1.9f, 2.5f, Solid(Hex(0xffffff)));
    auto house = [&](float u, float v) {
        float x = f.X(u), y = f.Y(v), s = f.X(0.06f);
        f.C.RoundRect(x - s, y - s * 0.6f, 2 * s, s * 1.2f, 3, Solid(Hex(0xf7f1e6)));
        f.C.Polygon({x - s * 1.2f, y - s * 0.55f, x, y - s * 1.5f, x + s * 1.2f, y - s * 0.55f}, Solid(Hex(0xd64550)));
        f.C.RoundRect(x - s * 0.25f, y - s * 0.1f, s * 0.5f, s * 0.7f, 2, Solid(Hex(0x7a4e43)));
    };
    house(0.7f, 0.3f);
    f.C.Line(f.X(0.6f), f.Y(0.62f), f.X(0.76f), f.Y(0.62f), 6, Solid(Hex(0x8a5a3c)));
    f.C.Line(f.X(0.6f), f.Y(0.6f), f.X(0.76f), f.Y(0.6f), 4, Solid(Hex(0x8a5a3c)));
    std::vector<float> trail;
    for (int k = 0; k <= 40; ++k) {
        float t = k / 40.0f;
        trail.push_back(f.X(0.2f + 0.55f * t) + f.X(0.08f) * std::sin(t * 7));
        trail.push_back(f.Y(0.3f + 0.55f * t));
    }
    // Each point takes two floats, so a step of four draws one piece of the trail and skips the
    // next, giving dashes. With 41 points that makes 20 dashes, and the i + 3 bound stops the loop
    // before it would read past the last point.
    for (size_t i = 0; i + 3 < trail.size(); i += 4)
        f.C.Line(trail[i], trail[i + 1], trail[i + 2], trail[i + 3], 4, Solid(Hex(0x2f3542)));
    float bx = f.X(0.1f), by = f.Y(0.72f), bs = f.X(0.22f);
    // A dashed square: each side is cut into eight parts, and a line covers the first half of
    // each.
    for (int i = 0; i < 8; ++i) {
        f.C.Line(bx + bs * i / 8, by, bx + bs * (i + 0.5f) / 8, by, 3, Solid(Hex(0x2f3542)));
        f.C.Line(bx + bs * i / 8, by + bs, bx + bs * (i + 0.5f) / 8, by + bs, 3, Solid(Hex(0x2f3542)));
        f.C.Line(bx, by + bs * i / 8, bx, by + bs * (i + 0.5f) / 8, 3, Solid(Hex(0x2f3542)));
        f.C.Line(bx + bs, by + bs * i / 8, bx + bs, by + bs * (i + 0.5f) / 8, 3, Solid(Hex(0x2f3542)));
    }
    f.C.Text("?", bx + bs / 2, by + bs * 0.2f, bs * 0.5f, Hex(0x2f3542), 1, true, true);
    float cx = f.X(0.82f), cy = f.Y(0.84f), s = f.X(0.08f);
    f.C.Polygon({cx, cy - s, cx + s * 0.2f, cy, cx, cy + s, cx - s * 0.2f, cy}, Solid(Hex(0x2f3542)));
    f.C.Polygon({cx - s, cy, cx, cy - s * 0.2f, cx + s, cy, cx, cy + s * 0.2f}, Solid(Hex(0x7a6a58)));
    f.C.Text("N", cx, cy - s * 1.6f, s * 0.45f, Hex(0x2f3542), 1, true, true);
    f.C.Text("us", f.X(0.5f), f.Y(0.05f), f.H * 0.05f, Hex(0x2f3542), 1, true, true);
}

// ---------- date and onboarding backgrounds ----------

void ObservatoryRoof(Canvas& c) {
    Frame f(c, 101);
    Sky(f, 0x0a0f2c, 0x46305f);
    Stars(f, 260, 0.7f);
    Glow(f, f.X(0.5f), f.Y(1.0f), f.X(0.9f), Hex(0xff9e6d), 0.35f);
    Skyline(f, f.Y(0.8f), f.Y(0.12f), 0x221a38, 0xffd27a, 0.12f);
    // The dome is cut flat at 0.74 of the height by the larger of the two distances. It is wider
    // than the space left, 0.78 + 0.3 = 1.08 of the width, so it runs off the right edge. The roof
    // polygon that follows covers its foot.
    f.C.Fill(
        {f.X(0.45f), f.Y(0.45f), f.W, f.Y(0.76f)},
        [&](float x, float y) { return std::max(SdCircle(x, y, f.X(0.78f), f.Y(0.74f), f.X(0.3f)), y - f.Y(0.74f)); },
        Linear(f.X(0.5f), 0, f.W, 0, Hex(0x3a3560), Hex(0x1d1a33)));
    f.C.RoundRect(f.X(0.74f), f.Y(0.53f), f.X(0.08f), f.Y(0.21f), 3, Solid(Hex(0x0d0b1c)));
    f.C.Polygon({0, f.Y(0.78f), f.W, f.Y(0.74f), f.W, f.H, 0, f.H}, Solid(Hex(0x1a1630)));
    for (int i = 0; i < 16; ++i)
        f.C.Line(f.X(0.045f * i), f.Y(0.72f), f.X(0.045f * i), f.Y(0.785f), 5, Solid(Hex(0x2e2850)));
    f.C.Line(0, f.Y(0.72f), f.X(0.7f), f.Y(0.7f), 6, Solid(Hex(0x2e2850)));
}

void ObservatoryDome(Canvas& c) {
    Frame f(c, 102);
    f.C.Flood(Linear(0, 0, 0, f.H, Hex(0x1f1b36), Hex(0x0c0a18)));
    f.C.Polygon({f.X(0.4f), 0, f.X(0.6f), 0, f.X(0.58f), f.Y(0.42f), f.X(0.42f), f.Y(0.42f)}, Solid(Hex(0x0a1440)));
    // A second Frame on the same canvas, there only for its own generator. The ranges match the
    // opening, which is narrowest at its lower end at 0.42 to 0.58, so no star lands on the dark
    // wall.
    Frame inner(c, 103);
    for (int i = 0; i < 40; ++i)
        c.Circle(inner.Rng.Range(f.X(0.43f), f.X(0.57f)), inner.Rng.Range(0, f.Y(0.4f)), inner.Rng.Range(0.8f, 2.0f),
                 Solid(Hex(0xfff8e7)));
    for (int i = 1; i <= 5; ++i)
        f.C.Arc(f.X(0.5f), f.Y(0.55f), f.X(0.25f * i), PI * 1.05f, PI * 1.95f, 4, Solid(Hex(0x3a3560)), 0.7f);
    f.C.RoundRect(0, f.Y(0.82f), f.W, f.Y(0.18f), 0, Solid(Hex(0x17142a)));
    for (int i = 0; i < 10; ++i)
        f.C.Line(f.X(0.1f * i), f.Y(0.82f), f.X(0.1f * i) - f.X(0.1f), f.H, 2, Solid(Hex(0x221e3a)));
    Telescope(f, f.X(0.45f), f.Y(0.6f), f.X(0.45f), 0x9a9cc4);
    Glow(f, f.X(0.15f), f.Y(0.75f), f.X(0.2f), Hex(0xff4f4f), 0.35f);
    f.C.Circle(f.X(0.15f), f.Y(0.75f), 6, Solid(Hex(0xff6b6b)));
}

void BakeryBack(Canvas& c) {
    Frame f(c, 104);
    f.C.Flood(Linear(0, 0, 0, f.H, Hex(0x5a3a2e), Hex(0x2e1d18)));
    for (int s = 0; s < 3; ++s) {
        float y = f.Y(0.18f + 0.14f * s);
        f.C.RoundRect(f.X(0.05f), y, f.X(0.9f), f.Y(0.012f), 3, Solid(Hex(0x8a5a3c)));
        for (int i = 0; i < 7; ++i) {
            // The sum of jar and shelf number modulo 3 picks the height here and the contents
            // below, so equal jars line up diagonally instead of in columns. Jars are measured
            // upwards from the shelf, at 0.06, 0.075 or 0.09 of the height.
            float x = f.X(0.1f + 0.12f * i), jh = f.Y(0.06f + 0.015f * ((i + s) % 3));
            f.C.RoundRect(x, y - jh, f.X(0.08f), jh, 6, Solid(Hex(0xe8f4f7)), 0.35f);
            f.C.RoundRect(x + 4, y - jh * 0.6f, f.X(0.08f) - 8, jh * 0.6f - 3, 4,
                          Solid(Hex((i + s) % 3 == 0   ? 0xd64550
                                    : (i + s) % 3 == 1 ? 0xf2b84b
                                                       : 0xf1e4c6)));
        }
    }
    for (int i = 0; i < 3; ++i)
        f.C.RoundRect(f.X(0.7f + 0.08f * i), f.Y(0.56f) - i * 6, f.X(0.12f), f.Y(0.12f), 16, Solid(Hex(0xe6dccb)));
    f.C.RoundRect(0, f.Y(0.68f), f.W, f.Y(0.06f), 6, Solid(Hex(0x9c6b45)));
    f.C.RoundRect(0, f.Y(0.74f), f.W, f.Y(0.26f), 0, Solid(Hex(0x4b2e22)));
    for (int i = 0; i < 4; ++i)
        Candle(f, f.X(0.15f + 0.22f * i), f.Y(0.68f), f.X(0.045f));
    for (int i = 0; i < 60; ++i)
        f.C.Circle(f.Rng.Range(0, f.W), f.Rng.Range(f.Y(0.68f), f.Y(0.74f)), f.Rng.Range(1, 3), Solid(Hex(0xffffff)),
                   0.5f);
}

void BakeryFront(Canvas& c) {
    Frame f(c, 105);
    f.C.Flood(Solid(Hex(0x24161a)));
    float wx = f.X(0.08f), wy = f.Y(0.1f), ww = f.X(0.84f), wh = f.Y(0.5f);
    Canvas street{int(ww), int(wh)};
    {
        // This Frame belongs to the street canvas, so its fractions refer to the window pane and
        // not to the whole picture. Rain and buildings that run over the edge are cut off there.
        Frame s(street, 106);
        Sky(s, 0x101530, 0x2a2148);
        Skyline(s, s.Y(0.9f), s.Y(0.7f), 0x1b1633, 0xffd27a, 0.2f);
        NeonCroissant(s, s.X(0.5f), s.Y(0.45f), s.X(0.12f));
        s.C.RoundRect(0, s.Y(0.9f), s.W, s.Y(0.1f), 0, Solid(Hex(0x3a3248)));
        Rain(s, 0, 0, s.W, s.H, 80);
    }
    // Copied in only once the street is finished. The bars, lettering and counter come after it,
    // so they lie in front of the view.
    f.C.Blit(street, wx, wy);
    f.C.Line(wx + ww / 2, wy, wx + ww / 2, wy + wh, 10, Solid(Hex(0x3b2422)));
    f.C.RoundRect(wx - 10, wy - 10, ww + 20, 12, 3, Solid(Hex(0x3b2422)));
    f.C.RoundRect(wx - 10, wy + wh, ww + 20, 14, 3, Solid(Hex(0x3b2422)));
    f.C.Text("Quenby", wx + ww / 2, wy + wh * 0.06f, f.H * 0.035f, Hex(0xf7f1e6, 0.8f), 1, true, true);
    f.C.RoundRect(0, f.Y(0.68f), f.W, f.Y(0.32f), 0, Solid(Hex(0x5c3b30)));
    f.C.RoundRect(0, f.Y(0.66f), f.W, f.Y(0.04f), 4, Solid(Hex(0x9c6b45)));
    f.C.RoundRect(f.X(0.1f), f.Y(0.72f), f.X(0.8f), f.Y(0.12f), 10, Solid(Hex(0xe8f4f7)), 0.25f);
    for (int i = 0; i < 5; ++i)
        Bun(f, f.X(0.2f + 0.15f * i), f.Y(0.8f), f.X(0.05f));
    Candle(f, f.X(0.5f), f.Y(0.6f), f.X(0.04f));
}

void PineRoad(Canvas& c) {
    Frame f(c, 107);
    Sky(f, 0x9fb8e0, 0xffd3a8, 0.6f);
    Glow(f, f.X(0.7f), f.Y(0.45f), f.X(0.6f), Hex(0xfff1c7), 0.6f);
    f.C.Polygon(
        {0, f.Y(0.5f), f.X(0.3f), f.Y(0.42f), f.X(0.6f), f.Y(0.48f), f.W, f.Y(0.4f), f.W, f.Y(0.6f), 0, f.Y(0.6f)},
        Solid(Hex(0x8d8fb0)));
    f.C.Polygon({0, f.Y(0.58f), f.W, f.Y(0.56f), f.W, f.H, 0, f.H}, Solid(Hex(0x5f7a55)));
    f.C.Polygon({f.X(0.45f), f.Y(0.57f), f.X(0.55f), f.Y(0.57f), f.X(0.95f), f.H, f.X(0.05f), f.H},
                Solid(Hex(0x6b6470)));
    // Road markings that grow towards the viewer, from 0.012 to 0.052 of the width. The left
    // offset is half the width at each step, which keeps them centred on the road.
    for (int i = 0; i < 6; ++i)
        f.C.RoundRect(f.X(0.5f) - f.X(0.006f + 0.004f * i), f.Y(0.6f + 0.07f * i), f.X(0.012f + 0.008f * i),
                      f.Y(0.03f + 0.006f * i), 2, Solid(Hex(0xf2f2f2)), 0.8f);
    // Pairs of trees mirrored about the middle, going from far to near. The later ones are taller
    // and stand lower, and being painted last they overlap those further back.
    for (int i = 0; i < 5; ++i) {
        Pine(f, f.X(0.05f + 0.08f * i), f.Y(0.62f + 0.05f * i), f.Y(0.2f + 0.04f * i), 0x2f4a3a);
        Pine(f, f.X(0.95f - 0.08f * i), f.Y(0.62f + 0.05f * i), f.Y(0.2f + 0.04f * i), 0x2f4a3a);
    }
    float vx = f.X(0.58f), vy = f.Y(0.8f), vs = f.X(0.3f);
    f.C.RoundRect(vx, vy - vs * 0.5f, vs, vs * 0.5f, vs * 0.1f, Solid(Hex(0xf2efe6)));
    f.C.RoundRect(vx, vy - vs * 0.3f, vs, vs * 0.08f, 0, Solid(Hex(0x3f8f6b)));
    f.C.RoundRect(vx + vs * 0.65f, vy - vs * 0.45f, vs * 0.28f, vs * 0.16f, 6, Solid(Hex(0x9fc7e0)));
    f.C.Circle(vx + vs * 0.22f, vy, vs * 0.1f, Solid(Hex(0x222222)));
    f.C.Circle(vx + vs * 0.78f, vy, vs * 0.1f, Solid(Hex(0x222222)));
}

void LakeCrag(Canvas& c) {
    Frame f(c, 108);
    Sky(f, 0x8ec9f0, 0xfff0d6, 0.6f);
    f.C.Circle(f.X(0.2f), f.Y(0.15f), f.X(0.08f), Solid(Hex(0xfff8e0)));
    Glow(f, f.X(0.2f), f.Y(0.15f), f.X(0.3f), Hex(0xfff8e0), 0.6f);
    f.C.Polygon({f.X(0.25f), f.H, f.X(0.3f), f.Y(0.55f), f.X(0.42f), f.Y(0.2f), f.X(0.6f), f.Y(0.08f), f.X(0.85f),
                 f.Y(0.12f), f.W, f.Y(0.2f), f.W, f.H},
                Linear(f.X(0.3f), 0, f.W, f.H, Hex(0xc9a88a), Hex(0x7d6656)));
    for (int i = 0; i < 10; ++i)
        f.C.Line(f.X(0.42f + 0.05f * i), f.Y(0.15f), f.X(0.36f + 0.06f * i), f.Y(0.9f), 4, Solid(Hex(0x6e594b)), 0.35f);
    for (int i = 0; i < 12; ++i)
        f.C.Ellipse(f.X(f.Rng.Range(0.45f, 0.9f)), f.Y(f.Rng.Range(0.2f, 0.75f)), 10, 7, Solid(Hex(0xe8dccf)), 0.5f);
    f.C.Line(f.X(0.62f), f.Y(0.08f), f.X(0.6f), f.H, 4, Solid(Hex(0xe4572e)));
    // The water hides the foot of the crag and the end of the rope; the small rock comes
    // afterwards and stands in front of it.
    Water(f, f.Y(0.82f), 0x3e6c8f, 0x8ec9f0, 0xffffff);
    f.C.Polygon({f.X(0.22f), f.Y(0.82f), f.X(0.3f), f.Y(0.55f), f.X(0.34f), f.Y(0.82f)}, Solid(Hex(0x8c7261)));
}

void LakeShore(Canvas& c) {
    LakeSunrise(c, 109);
}

void JazzClub(Canvas& c) {
    Frame f(c, 110);
    f.C.Flood(Linear(0, 0, 0, f.H, Hex(0x241318), Hex(0x0f080a)));
    for (int i = 0; i < 6; ++i)
        f.C.RoundRect(f.X(0.04f + 0.16f * i), f.Y(0.12f), f.X(0.12f), f.Y(0.1f), 3, Solid(Hex(0xc9a45c)), 0.5f);
    // A cone of light that widens downwards and weakens from 0.35 to 0.05 opacity. The piano and
    // tables are painted later and are not tinted by it.
    f.C.Polygon({f.X(0.45f), 0, f.X(0.55f), 0, f.X(0.9f), f.Y(0.7f), f.X(0.1f), f.Y(0.7f)},
                Linear(0, 0, 0, f.Y(0.7f), Hex(0xffe0a8, 0.35f), Hex(0xffe0a8, 0.05f)));
    f.C.Ellipse(f.X(0.5f), f.Y(0.7f), f.X(0.42f), f.Y(0.04f), Solid(Hex(0xffe0a8)), 0.2f);
    f.C.RoundRect(0, f.Y(0.7f), f.W, f.Y(0.3f), 0, Solid(Hex(0x2a1810)));
    Piano(f, f.X(0.22f), f.Y(0.52f), f.X(0.26f), 0x0c0809);
    for (int i = 0; i < 3; ++i) {
        float tx = f.X(0.18f + 0.32f * i), ty = f.Y(0.84f);
        f.C.Ellipse(tx, ty, f.X(0.12f), f.Y(0.02f), Solid(Hex(0x4b2e22)));
        f.C.Line(tx, ty, tx, f.H, 8, Solid(Hex(0x3b2418)));
        Candle(f, tx, ty - 2, f.X(0.03f));
    }
}

void RiverNight(Canvas& c) {
    Frame f(c, 111);
    Sky(f, 0x0e1733, 0x2c2a55, 0.6f);
    Stars(f, 60, 0.35f);
    Skyline(f, f.Y(0.55f), f.Y(0.2f), 0x1a1a35, 0xffd27a, 0.18f);
    f.C.Fill(
        {0, f.Y(0.35f), f.W, f.Y(0.56f)},
        [&](float x, float y) {
            // The bridge is a band from 0.45 to 0.56 of the height with an ellipse cut from its
            // lower edge. The arch is 0.08 high, so its top is at 0.48 and a deck of 0.03 remains
            // above it.
            return std::max(std::max(y - f.Y(0.56f), f.Y(0.45f) - y),
                            -SdEllipse(x, y, f.X(0.5f), f.Y(0.56f), f.X(0.22f), f.Y(0.08f)));
        },
        Solid(Hex(0x2a2640)));
    Water(f, f.Y(0.56f), 0x0f1a33, 0x24305a, 0xffd27a);
    for (int i = 0; i < 5; ++i) {
        float x = f.X(0.1f + 0.2f * i);
        f.C.Line(x, f.Y(0.6f), x, f.Y(0.85f), f.X(0.015f), Solid(Hex(0xffd27a)), 0.18f);
    }
    f.C.Polygon({0, f.Y(0.82f), f.W, f.Y(0.78f), f.W, f.H, 0, f.H}, Solid(Hex(0x3a3550)));
    for (int i = 0; i < 3; ++i) {
        float x = f.X(0.15f + 0.35f * i);
        f.C.Line(x, f.Y(0.6f), x, f.Y(0.8f), 6, Solid(Hex(0x15152a)));
        // The glow goes between the post and the bulb, so it veils the post while the bulb stays
        // bright.
        Glow(f, x, f.Y(0.6f), f.X(0.1f), Hex(0xffd27a), 0.7f);
        f.C.Circle(x, f.Y(0.6f), 8, Solid(Hex(0xfff1c7)));
    }
}

void CityDusk(Canvas& c) {
    Frame f(c, 112);
    Sky(f, 0x3b2f6b, 0xff9e7a, 0.75f);
    f.C.Circle(f.X(0.72f), f.Y(0.22f), f.X(0.09f), Solid(Hex(0xfff1d6)));
    // A second disc laid over the moon leaves a crescent. It is plain paint and not a cut-out, so
    // its colour belongs to this sky and should be looked at again when the sky changes.
    f.C.Circle(f.X(0.76f), f.Y(0.2f), f.X(0.08f), Solid(Hex(0x4a3a78)));
    Stars(f, 40, 0.3f);
    Skyline(f, f.Y(0.8f), f.Y(0.4f), 0x2b2250, 0xffd27a, 0.25f);
    f.C.RoundRect(0, f.Y(0.8f), f.W, f.Y(0.2f), 0, Solid(Hex(0x1c1638)));
}

void CafeWindow(Canvas& c) {
    Frame f(c, 113);
    f.C.Flood(Linear(0, 0, 0, f.H, Hex(0x6b4a3a), Hex(0x3a261e)));
    float wx = f.X(0.08f), wy = f.Y(0.08f), ww = f.X(0.84f), wh = f.Y(0.5f);
    Canvas outside{int(ww), int(wh)};
    {
        // The view has its own canvas and seed, so its rain cannot spill onto the wall and the
        // scene's own generator serves the drops on the glass alone.
        Frame o(outside, 114);
        Sky(o, 0x5a6b8c, 0x9aa7bf);
        Skyline(o, o.Y(1.0f), o.Y(0.6f), 0x4a5670, 0xffe2a8, 0.3f);
        Rain(o, 0, 0, o.W, o.H, 120);
    }
    f.C.Blit(outside, wx, wy);
    // Drops on the pane itself, larger than the streaks outside. They go between the copied view
    // and the window bars, which then cover any drops that land on them.
    for (int i = 0; i < 40; ++i)
        f.C.Circle(f.Rng.Range(wx, wx + ww), f.Rng.Range(wy, wy + wh), f.Rng.Range(2, 6), Solid(Hex(0xe8f0ff)), 0.45f);
    f.C.Line(wx + ww / 2, wy, wx + ww / 2, wy + wh, 10, Solid(Hex(0x2e1f18)));
    f.C.RoundRect(wx - 10, wy - 10, ww + 20, 14, 3, Solid(Hex(0x2e1f18)));
    f.C.RoundRect(wx - 10, wy + wh - 4, ww + 20, 18, 3, Solid(Hex(0x2e1f18)));
    Glow(f, f.X(0.5f), f.Y(0.7f), f.X(0.6f), Hex(0xffc07a), 0.3f);
    f.C.Ellipse(f.X(0.5f), f.Y(0.78f), f.X(0.48f), f.Y(0.07f), Solid(Hex(0x9c6b45)));
    f.C.RoundRect(f.X(0.48f), f.Y(0.8f), f.X(0.04f), f.Y(0.2f), 3, Solid(Hex(0x4b2e22)));
    Mug(f, f.X(0.35f), f.Y(0.72f), f.X(0.1f), 0xf7f1e6);
    Mug(f, f.X(0.65f), f.Y(0.72f), f.X(0.1f), 0xd9576b);
}

// ---------- first photos: each character's portrait in their own place, open from the start ----------

void MiraPortrait(Canvas& c) {
    Frame f(c, 15);
    Sky(f, 0x0b1030, 0x3b2a5c);
    Stars(f, 120, 0.7f);
    // A crescent moon behind her shoulder.
    const float mx = f.X(0.8f), my = f.Y(0.16f), mr = f.X(0.08f);
    Glow(f, mx, my, mr * 3, Hex(0xfff6e0), 0.35f);
    f.C.Fill(
        {mx - mr, my - mr, mx + mr, my + mr},
        [=](float x, float y) {
            // Cuts a shifted, smaller circle out of the moon, so the sky and stars painted earlier
            // stay visible in the dark part.
            return std::max(SdCircle(x, y, mx, my, mr), -SdCircle(x, y, mx + mr * 0.45f, my - mr * 0.2f, mr * 0.85f));
        },
        Solid(Hex(0xfff6e0)));
    f.C.Polygon({0, f.Y(0.9f), f.W, f.Y(0.87f), f.W, f.H, 0, f.H}, Solid(Hex(0x141126)));
    Telescope(f, f.X(0.12f), f.Y(0.62f), f.X(0.2f), 0x8e8fb5);
    DrawBust(f.C, Member("Mira").Look, f.X(0.52f), f.Y(0.45f), f.X(0.2f), Face::Smile);
}

void TobinPortrait(Canvas& c) {
    Frame f(c, 25);
    Sky(f, 0xffb26b, 0xffe2b8, 0.7f);
    f.C.Circle(f.X(0.22f), f.Y(0.2f), f.X(0.07f), Solid(Hex(0xfff1c7)));
    Glow(f, f.X(0.22f), f.Y(0.2f), f.X(0.3f), Hex(0xfff1c7), 0.6f);
    f.C.Polygon({0, f.Y(0.62f), f.X(0.28f), f.Y(0.3f), f.X(0.5f), f.Y(0.5f), f.X(0.72f), f.Y(0.24f), f.W, f.Y(0.56f),
                 f.W, f.H, 0, f.H},
                Linear(0, f.Y(0.25f), 0, f.H, Hex(0xc97a5a), Hex(0x7a4a44)));
    // The snow cap shares its tip, 0.72 by 0.24, with the right-hand peak of the mountain polygon,
    // so the two must be moved together.
    f.C.Polygon({f.X(0.64f), f.Y(0.33f), f.X(0.72f), f.Y(0.24f), f.X(0.8f), f.Y(0.35f), f.X(0.72f), f.Y(0.31f)},
                Solid(Hex(0xfff4ea)));
    for (int i = 0; i < 6; ++i)
        Pine(f, f.X(0.04f + 0.18f * i), f.Y(0.8f), f.Y(0.12f + 0.03f * (i % 2)), 0x3b4a47);
    DrawBust(f.C, Member("Tobin").Look, f.X(0.5f), f.Y(0.45f), f.X(0.2f), Face::Laugh);
}

void PerlaPortrait(Canvas& c) {
    Frame f(c, 35);
    f.C.Flood(Linear(0, 0, 0, f.H, Hex(0xf6e7d2), Hex(0xe9d3b5)));
    // Shelves of loaves behind the counter.
    for (int row = 0; row < 2; ++row) {
        const float y = f.Y(0.18f + 0.2f * row);
        f.C.RoundRect(f.X(0.04f), y, f.X(0.92f), f.Y(0.018f), 3, Solid(Hex(0xa77b52)));
        // A loaf's centre is raised by exactly its vertical radius, 0.035, so that it rests on the
        // shelf.
        for (int i = 0; i < 5; ++i)
            f.C.Ellipse(f.X(0.13f + 0.185f * i), y - f.Y(0.035f), f.X(0.07f), f.Y(0.035f),
                        Radial(f.X(0.11f + 0.185f * i), y - f.Y(0.05f), f.X(0.1f), Hex(0xf0b35e), Hex(0xb8651f)));
    }
    Glow(f, f.X(0.8f), f.Y(0.1f), f.X(0.5f), Hex(0xfff1c7), 0.4f);
    DrawBust(f.C, Member("Perla").Look, f.X(0.5f), f.Y(0.5f), f.X(0.2f), Face::Smile);
    // The counter is painted over the lower part of the bust, which places her behind it, and the
    // buns follow so that they lie on top.
    WoodTable(f, f.Y(0.86f), 0xc49a6c);
    Bun(f, f.X(0.2f), f.Y(0.9f), f.X(0.08f));
    Bun(f, f.X(0.8f), f.Y(0.92f), f.X(0.07f));
}

void JasperPortrait(Canvas& c) {
    Frame f(c, 45);
    f.C.Flood(Linear(0, 0, 0, f.H, Hex(0x2a1a1f), Hex(0x120c10)));
    // Brick wall under a warm lamp.
    for (int row = 0; row < 18; ++row)
        for (int col = 0; col < 8; ++col)
            f.C.RoundRect(f.X(col * 0.14f - (row % 2) * 0.07f), f.Y(row * 0.05f), f.X(0.13f), f.Y(0.045f), 2,
                          Solid(Hex(row % 3 ? 0x3e2326 : 0x452729)));
    Glow(f, f.X(0.5f), f.Y(0.12f), f.X(0.6f), Hex(0xffc07a), 0.4f);
    f.C.Line(f.X(0.5f), 0, f.X(0.5f), f.Y(0.05f), 2, Solid(Hex(0x5a4a3a)));
    f.C.Polygon({f.X(0.44f), f.Y(0.09f), f.X(0.56f), f.Y(0.09f), f.X(0.53f), f.Y(0.05f), f.X(0.47f), f.Y(0.05f)},
                Solid(Hex(0xffc07a)));
    DrawBust(f.C, Member("Jasper").Look, f.X(0.5f), f.Y(0.42f), f.X(0.2f), Face::Calm);
    // The edge of the piano along the bottom.
    f.C.RoundRect(0, f.Y(0.88f), f.W, f.Y(0.12f), 0, Solid(Hex(0x0e0b0d)));
    // Sixteen keys of 0.0625 fill the width exactly, with a pixel of dark showing on each side of
    // a key.
    for (int i = 0; i < 16; ++i)
        f.C.RoundRect(f.X(0.0625f * i) + 1, f.Y(0.9f), f.X(0.0625f) - 2, f.Y(0.1f), 2, Solid(Hex(0xf4efe6)));
    // Black keys need a loop of their own: each straddles two white keys, so both must already be
    // there. None follows the third and seventh key of an octave, which gives the usual groups of
    // two and three.
    for (int i = 0; i < 16; ++i)
        if (i % 7 != 2 && i % 7 != 6)
            f.C.RoundRect(f.X(0.0625f * (i + 1)) - f.X(0.018f), f.Y(0.9f), f.X(0.036f), f.Y(0.06f), 2,
                          Solid(Hex(0x111111)));
}

void SelkaPortrait(Canvas& c) {
    Frame f(c, 55);
    Sky(f, 0x3b2f6e, 0xff9a8a, 0.8f);
    Stars(f, 30, 0.3f, 0.8f);
    Skyline(f, f.Y(0.85f), f.Y(0.4f), 0x2e2550, 0xffd27a, 0.2f);
    // The station's mast with its red light.
    f.C.Line(f.X(0.84f), f.Y(0.18f), f.X(0.84f), f.Y(0.6f), 4, Solid(Hex(0x2b2240)));
    f.C.Circle(f.X(0.84f), f.Y(0.18f), 6, Solid(Hex(0xff4f4f)));
    // Placed after the lamp and given in pixels, so the halo keeps its size on a canvas of any
    // size.
    Glow(f, f.X(0.84f), f.Y(0.18f), 30, Hex(0xff4f4f), 0.6f);
    f.C.RoundRect(0, f.Y(0.85f), f.W, f.Y(0.15f), 0, Solid(Hex(0x241c36)));
    DrawBust(f.C, Member("Selka").Look, f.X(0.48f), f.Y(0.45f), f.X(0.2f), Face::Smile);
}

void CasimirPortrait(Canvas& c) {
    Frame f(c, 65);
    f.C.Flood(Linear(0, 0, 0, f.H, Hex(0x4a3a2c), Hex(0x2e241c)));
    // Old maps pinned to the wall behind him.
    struct Sheet {
        float X, Y, W, H, Angle;
    } sheets[] = {{0.22f, 0.2f, 0.34f, 0.26f, -0.08f}, {0.74f, 0.18f, 0.36f, 0.3f, 0.06f}};
    for (const auto& s : sheets) {
        Paper(f, f.X(s.X), f.Y(s.Y), f.X(s.W), f.Y(s.H), s.Angle);
        // Seeded from the sheet's position, so each map has its own lines and keeps them when the
        // other one is edited.
        Rng r(uint32_t(s.X * 100));
        for (int i = 0; i < 3; ++i) {
            std::vector<float> line;
            for (int k = 0; k <= 8; ++k) {
                // The lines run from 0.4 of the sheet's width left of its centre to 0.4 right of
                // it, which leaves a margin. They are not turned with the sheet, which works
                // because its tilt is slight.
                line.push_back(f.X(s.X - s.W * 0.4f + s.W * 0.1f * k));
                line.push_back(f.Y(s.Y - s.H * 0.25f + s.H * 0.25f * i) + r.Range(-6, 6));
            }
            f.C.Polyline(line, 2, Solid(Hex(0x7a6a58)), 0.6f);
        }
        f.C.Circle(f.X(s.X), f.Y(s.Y - s.H * 0.45f), 5, Solid(Hex(0xc0392b)));
    }
    DrawBust(f.C, Member("Casimir").Look, f.X(0.5f), f.Y(0.46f), f.X(0.2f), Face::Smile);
    WoodTable(f, f.Y(0.9f), 0x6b4a33);
}

} // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// may be kept. Each of the six characters has five entries: the portrait ends in 00, one name ends
// in FREE, and three more are numbered. The two lambdas supply the seed for pictures that take
// one, since an entry is called with the canvas alone.
const std::vector<Scene>& ChatPhotos() {
    static const std::vector<Scene> photos = {
        {"MIRA-SOLLEN-00", MiraPortrait},
        {"MIRA-SOLLEN-01-FREE", MeteorNight},
        {"MIRA-SOLLEN-01", MiraTelescope},
        {"MIRA-SOLLEN-02", ThesisDesk},
        {"MIRA-SOLLEN-03", Comet},
        {"TOBIN-ASHGROVE-00", TobinPortrait},
        {"TOBIN-ASHGROVE-01-FREE", ClimbingWall},
        {"TOBIN-ASHGROVE-01", CliffClimb},
        {"TOBIN-ASHGROVE-02", TapedFinger},
        {"TOBIN-ASHGROVE-03", [](Canvas& c) { LakeSunrise(c, 24); }},
        {"PERLA-QUENBY-00", PerlaPortrait},
        {"PERLA-QUENBY-01-FREE", StarterJar},
        {"PERLA-QUENBY-01", BunTray},
        {"PERLA-QUENBY-02", DoughDiamond},
        {"PERLA-QUENBY-03", BakeryQueue},
        {"JASPER-LINDQVALE-00", JasperPortrait},
        {"JASPER-LINDQVALE-01-FREE", ClubAfterHours},
        {"JASPER-LINDQVALE-01", PianoKeys},
        {"JASPER-LINDQVALE-02", PhotoWall},
        {"JASPER-LINDQVALE-03", JazzPoster},
        {"SELKA-MORAINE-00", SelkaPortrait},
        {"SELKA-MORAINE-01-FREE", RadioStudio},
        {"SELKA-MORAINE-01", SelkaOnAir},
        {"SELKA-MORAINE-02", [](Canvas& c) { RooftopSunrise(c, 54); }},
        {"SELKA-MORAINE-03", PancakeCafe},
        {"CASIMIR-OAKHART-00", CasimirPortrait},
        {"CASIMIR-OAKHART-01-FREE", MapDesk},
        {"CASIMIR-OAKHART-01", InkBench},
        {"CASIMIR-OAKHART-02", ParkMap},
        {"CASIMIR-OAKHART-03", MapOfUs},
    };
    return photos;
}

// Built once and kept in the same way as the photo list. The names are plain strings that match
// the function names by hand, so renaming a function does not rename its entry.
const std::vector<Scene>& Backgrounds() {
    static const std::vector<Scene> backgrounds = {
        {"ObservatoryRoof", ObservatoryRoof},
        {"ObservatoryDome", ObservatoryDome},
        {"BakeryBack", BakeryBack},
        {"BakeryFront", BakeryFront},
        {"PineRoad", PineRoad},
        {"LakeCrag", LakeCrag},
        {"LakeShore", LakeShore},
        {"JazzClub", JazzClub},
        {"RiverNight", RiverNight},
        {"CityDusk", CityDusk},
        {"CafeWindow", CafeWindow},
    };
    return backgrounds;
}

} // namespace ContentImages

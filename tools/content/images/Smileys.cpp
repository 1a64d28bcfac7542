#include "tools/content/images/Smileys.h"

#include "tools/content/images/Shapes.h"

#include <cmath>
#include <functional>

namespace ContentImages {

namespace {

constexpr float PI = 3.14159265f;
constexpr float S = 256; // drawing size; stored at 64
constexpr float C = S / 2;

const Color DARK = Hex(0x4a2b12);
const Color TONGUE = Hex(0xf06b7a);
const Color TEAR = Hex(0x5ab8f5);
const Color WHITE = Hex(0xffffff);
const Color RED = Hex(0xe8344e);

Paint YellowFace() {
    return Radial(C - 30, C - 40, 150, Hex(0xffe680), Hex(0xf7b52c));
}

void FaceDisc(Canvas& c, Paint fill = YellowFace(), Color rim = Hex(0xd98e1c)) {
    c.Circle(C, C, 112, Solid(rim));
    c.Circle(C, C, 106, fill);
}

void DotEyes(Canvas& c, float dy = 0, float size = 1.0f) {
    c.Ellipse(C - 38, C - 22 + dy, 12 * size, 18 * size, Solid(DARK));
    c.Ellipse(C + 38, C - 22 + dy, 12 * size, 18 * size, Solid(DARK));
}

void HappyEyes(Canvas& c, float dy = 0) {
    c.Arc(C - 38, C - 14 + dy, 16, PI * 1.1f, PI * 1.9f, 9, Solid(DARK));
    c.Arc(C + 38, C - 14 + dy, 16, PI * 1.1f, PI * 1.9f, 9, Solid(DARK));
}

void SqueezeEyes(Canvas& c) {
    c.Polyline({C - 56, C - 38, C - 30, C - 24, C - 56, C - 10}, 9, Solid(DARK));
    c.Polyline({C + 56, C - 38, C + 30, C - 24, C + 56, C - 10}, 9, Solid(DARK));
}

void Smile(Canvas& c, float r = 52, float dy = 0) {
    c.Arc(C, C + 6 + dy, r, PI * 0.2f, PI * 0.8f, 10, Solid(DARK));
}

void Frown(Canvas& c, float dy = 0) {
    c.Arc(C, C + 78 + dy, 40, PI * 1.2f, PI * 1.8f, 10, Solid(DARK));
}

void OpenGrin(Canvas& c, float w = 62, float h = 52, bool teeth = true) {
    c.Fill(
        {C - w, C + 10, C + w, C + 10 + h},
        [=](float x, float y) { return std::max(SdEllipse(x, y, C, C + 12, w, h), (C + 12) - y); }, Solid(DARK));
    c.Fill(
        {C - w, C + 10, C + w, C + 10 + h},
        [=](float x, float y) {
            return std::max(SdEllipse(x, y, C, C + 12 + h * 0.75f, w * 0.55f, h * 0.3f),
                            SdEllipse(x, y, C, C + 12, w - 4, h - 4));
        },
        Solid(TONGUE));
    if (teeth)
        c.Fill(
            {C - w, C + 10, C + w, C + 30},
            [=](float x, float y) {
                return std::max(std::max(SdEllipse(x, y, C, C + 12, w - 4, h - 4), (C + 14) - y), y - (C + 28));
            },
            Solid(WHITE));
}

void Blush(Canvas& c, float opacity = 0.45f) {
    c.Ellipse(C - 62, C + 14, 20, 12, Solid(Hex(0xff6f7f)), opacity);
    c.Ellipse(C + 62, C + 14, 20, 12, Solid(Hex(0xff6f7f)), opacity);
}

void Tear(Canvas& c, float x, float y, float s = 1.0f) {
    c.Fill(
        {x - 20 * s, y - 30 * s, x + 20 * s, y + 24 * s},
        [=](float px, float py) {
            float circ = SdCircle(px, py, x, y, 14 * s);
            float tip = std::max(std::fabs(px - x) - (py - (y - 30 * s)) * 0.45f, py - y);
            return std::min(circ, tip);
        },
        Solid(TEAR));
    c.Circle(x - 4 * s, y - 2 * s, 4 * s, Solid(WHITE), 0.8f);
}

void Heart(Canvas& c, float x, float y, float s, Color col) {
    c.Fill(
        {x - 1.2f * s, y - 1.0f * s, x + 1.2f * s, y + 1.0f * s},
        [=](float px, float py) { return SdHeart(px, py, x, y, s); },
        Radial(x - s * 0.4f, y - s * 0.5f, s * 2.0f, Shade(col, 1.3f), col));
}

void CatHead(Canvas& c, Color fur, Color inner) {
    c.Polygon({C - 100, C - 20, C - 90, C - 120, C - 30, C - 80}, Solid(fur));
    c.Polygon({C + 100, C - 20, C + 90, C - 120, C + 30, C - 80}, Solid(fur));
    c.Polygon({C - 88, C - 40, C - 82, C - 100, C - 44, C - 76}, Solid(inner));
    c.Polygon({C + 88, C - 40, C + 82, C - 100, C + 44, C - 76}, Solid(inner));
    c.Ellipse(C, C + 10, 108, 96, Solid(fur));
    for (int s = -1; s <= 1; s += 2)
        for (int i = 0; i < 3; ++i)
            c.Line(C + s * 40, C + 30 + i * 10, C + s * 104, C + 20 + i * 16, 4, Solid(DARK), 0.7f);
    c.Polygon({C - 10, C + 16, C + 10, C + 16, C, C + 26}, Solid(Hex(0xf08a9a)));
}

void Hand(Canvas& c, float x, float y, float s, Color skin, float angle = 0) {
    // A palm with four fingers and a thumb, rotated by angle.
    auto rot = [&](float dx, float dy, float& ox, float& oy) {
        ox = x + (dx * std::cos(angle) - dy * std::sin(angle)) * s;
        oy = y + (dx * std::sin(angle) + dy * std::cos(angle)) * s;
    };
    Paint p = Solid(skin);
    Paint edge = Solid(Shade(skin, 0.8f));
    float ax, ay, bx, by;
    for (int i = 0; i < 4; ++i) {
        rot(-0.42f + i * 0.28f, -0.1f, ax, ay);
        rot(-0.5f + i * 0.3f, -1.0f + std::fabs(i - 1.5f) * 0.12f, bx, by);
        c.Line(ax, ay, bx, by, 0.3f * s, edge);
        c.Line(ax, ay, bx, by, 0.22f * s, p);
    }
    rot(0.4f, 0.3f, ax, ay);
    rot(0.85f, -0.2f, bx, by);
    c.Line(ax, ay, bx, by, 0.3f * s, edge);
    c.Line(ax, ay, bx, by, 0.22f * s, p);
    rot(0, 0.25f, ax, ay);
    c.Circle(ax, ay, 0.56f * s, edge);
    c.Circle(ax, ay, 0.52f * s, p);
}

const Color SKIN = Hex(0xffc86b);

using Draw = std::function<void(Canvas&)>;

Canvas Render(const Draw& draw) {
    Canvas c{int(S), int(S)};
    draw(c);
    return c.Downsample(4);
}

std::vector<Picture> Build() {
    std::vector<std::pair<std::string, Draw>> d = {
        {"emo_covid",
         [](Canvas& c) {
             FaceDisc(c);
             DotEyes(c, -8);
             c.Line(C - 104, C - 6, C - 60, C + 20, 5, Solid(Hex(0xdfe8ee)));
             c.Line(C + 104, C - 6, C + 60, C + 20, 5, Solid(Hex(0xdfe8ee)));
             c.RoundRect(C - 70, C + 8, 140, 78, 30, Solid(Hex(0xdfe8ee)));
             c.RoundRect(C - 64, C + 12, 128, 70, 26, Solid(Hex(0x9fd3f0)));
             for (int i = 0; i < 3; ++i)
                 c.Line(C - 50, C + 30 + i * 16, C + 50, C + 30 + i * 16, 4, Solid(Hex(0x79b8dd)));
         }},
        {"emo_crazy",
         [](Canvas& c) {
             FaceDisc(c);
             c.Circle(C - 40, C - 26, 26, Solid(WHITE));
             c.Circle(C - 34, C - 22, 12, Solid(DARK));
             c.Ellipse(C + 40, C - 20, 10, 14, Solid(DARK));
             c.Line(C + 24, C - 48, C + 60, C - 56, 8, Solid(DARK));
             OpenGrin(c, 54, 40, false);
             c.Ellipse(C + 22, C + 58, 24, 30, Solid(TONGUE));
             c.Line(C + 22, C + 40, C + 22, C + 76, 4, Solid(Hex(0xc94a5a)));
         }},
        {"emo_cry",
         [](Canvas& c) {
             FaceDisc(c);
             c.Arc(C - 38, C - 4, 16, PI * 1.15f, PI * 1.85f, 9, Solid(DARK));
             c.Arc(C + 38, C - 4, 16, PI * 1.15f, PI * 1.85f, 9, Solid(DARK));
             c.RoundRect(C - 50, C - 4, 22, 100, 11, Solid(TEAR), 0.85f);
             c.RoundRect(C + 28, C - 4, 22, 100, 11, Solid(TEAR), 0.85f);
             c.Fill(
                 {C - 40, C + 40, C + 40, C + 80},
                 [](float x, float y) { return std::max(SdEllipse(x, y, C, C + 74, 36, 30), y - (C + 74)); },
                 Solid(DARK));
         }},
        {"emo_cowboy",
         [](Canvas& c) {
             FaceDisc(c);
             DotEyes(c, 14);
             Smile(c, 48, 18);
             c.Ellipse(C, C - 62, 124, 26, Solid(Hex(0x8a5a2b)));
             c.RoundRect(C - 62, C - 126, 124, 74, 30, Solid(Hex(0xa46a34)));
             c.RoundRect(C - 62, C - 76, 124, 14, 4, Solid(Hex(0x5a3a1a)));
             c.Circle(C, C - 110, 12, Solid(Hex(0x8a5a2b)));
         }},
        {"emo_deadheart",
         [](Canvas& c) {
             Heart(c, C, C + 4, 90, Hex(0x8e3a4a));
             c.Polyline({C - 6, C - 60, C + 14, C - 24, C - 12, C + 6, C + 10, C + 40, C - 2, C + 70}, 12,
                        Solid(Hex(0x2b1a20)));
             c.Line(C - 60, C - 36, C - 30, C - 6, 8, Solid(Hex(0x2b1a20)), 0.7f);
             c.Line(C - 30, C - 36, C - 60, C - 6, 8, Solid(Hex(0x2b1a20)), 0.7f);
         }},
        {"emo_shock",
         [](Canvas& c) {
             FaceDisc(c);
             for (int s = -1; s <= 1; s += 2) {
                 c.Circle(C + s * 40, C - 20, 24, Solid(WHITE));
                 c.Circle(C + s * 40, C - 20, 11, Solid(DARK));
                 c.Arc(C + s * 40, C - 40, 26, PI * 1.25f, PI * 1.75f, 8, Solid(DARK));
             }
             c.Ellipse(C, C + 52, 24, 32, Solid(DARK));
         }},
        {"emo_catshock",
         [](Canvas& c) {
             CatHead(c, Hex(0xf2b45c), Hex(0xf5d7a8));
             c.Circle(C - 40, C - 14, 20, Solid(WHITE));
             c.Circle(C + 40, C - 14, 20, Solid(WHITE));
             c.Circle(C - 40, C - 14, 9, Solid(DARK));
             c.Circle(C + 40, C - 14, 9, Solid(DARK));
             c.Ellipse(C, C + 56, 18, 24, Solid(DARK));
             c.Circle(C - 86, C + 60, 28, Solid(Hex(0xf2b45c)));
             c.Circle(C + 86, C + 60, 28, Solid(Hex(0xf2b45c)));
         }},
        {"emo_devil",
         [](Canvas& c) {
             c.Polygon({C - 90, C - 50, C - 100, C - 124, C - 50, C - 84}, Solid(Hex(0x6a2a8a)));
             c.Polygon({C + 90, C - 50, C + 100, C - 124, C + 50, C - 84}, Solid(Hex(0x6a2a8a)));
             FaceDisc(c, Radial(C - 30, C - 40, 150, Hex(0xb17ae0), Hex(0x7a3fb5)), Hex(0x5a2a80));
             c.Line(C - 64, C - 52, C - 20, C - 34, 9, Solid(Hex(0x2b1238)));
             c.Line(C + 64, C - 52, C + 20, C - 34, 9, Solid(Hex(0x2b1238)));
             c.Ellipse(C - 38, C - 14, 10, 14, Solid(Hex(0x2b1238)));
             c.Ellipse(C + 38, C - 14, 10, 14, Solid(Hex(0x2b1238)));
             c.Arc(C, C + 2, 56, PI * 0.15f, PI * 0.85f, 10, Solid(Hex(0x2b1238)));
         }},
        {"emo_funny",
         [](Canvas& c) {
             FaceDisc(c);
             HappyEyes(c);
             OpenGrin(c);
             Blush(c, 0.3f);
         }},
        {"emo_funny2",
         [](Canvas& c) {
             FaceDisc(c);
             DotEyes(c);
             c.RoundRect(C - 64, C + 18, 128, 50, 24, Solid(DARK));
             c.RoundRect(C - 58, C + 22, 116, 42, 20, Solid(WHITE));
             c.Line(C - 58, C + 43, C + 58, C + 43, 4, Solid(Hex(0xc9c9c9)));
             for (int i = -2; i <= 2; ++i)
                 c.Line(C + i * 22, C + 22, C + i * 22, C + 64, 3, Solid(Hex(0xc9c9c9)));
             Tear(c, C + 86, C - 56, 0.9f);
         }},
        {"emo_angel",
         [](Canvas& c) {
             FaceDisc(c);
             c.Fill(
                 {C - 80, C - 130, C + 80, C - 80},
                 [](float x, float y) { return std::fabs(SdEllipse(x, y, C, C - 106, 62, 16)) - 6; },
                 Solid(Hex(0x7fd3ff)));
             HappyEyes(c, 4);
             Smile(c, 46, 4);
             Blush(c);
         }},
        {"emo_fuck",
         [](Canvas& c) {
             FaceDisc(c, Radial(C - 30, C - 40, 150, Hex(0xff8a6b), Hex(0xe0452e)), Hex(0xb02a1a));
             c.Line(C - 66, C - 56, C - 18, C - 34, 10, Solid(DARK));
             c.Line(C + 66, C - 56, C + 18, C - 34, 10, Solid(DARK));
             DotEyes(c, 4, 0.8f);
             c.RoundRect(C - 76, C + 18, 152, 58, 10, Solid(Hex(0x1f1f1f)));
             c.Text("#!@%", C, C + 24, 42, Hex(0xffffff), 1, true);
         }},
        {"emo_fire",
         [](Canvas& c) {
             auto flame = [&](float cx, float cy, float s, Color col) {
                 c.Fill(
                     {cx - s, cy - 2.2f * s, cx + s, cy + s},
                     [=](float x, float y) {
                         float base = SdCircle(x, y, cx, cy, s);
                         float tipY = cy - 2.1f * s;
                         float half = s * std::max(0.0f, (y - tipY) / (cy - tipY));
                         float cone =
                             std::max(std::fabs(x - cx - 0.15f * s * std::sin((y - cy) / s * 2)) - half, tipY - y);
                         return std::min(base, std::max(cone, y - cy));
                     },
                     Solid(col));
             };
             flame(C, C + 50, 72, Hex(0xf0461e));
             flame(C, C + 64, 52, Hex(0xff9a1f));
             flame(C, C + 78, 30, Hex(0xffe45c));
         }},
        {"emo_hand", [](Canvas& c) { Hand(c, C, C + 40, 110, SKIN, -0.25f); }},
        {"emo_heart", [](Canvas& c) { Heart(c, C, C + 4, 92, RED); }},
        {"emo_lol",
         [](Canvas& c) {
             FaceDisc(c);
             HappyEyes(c, -6);
             OpenGrin(c, 64, 54);
             Tear(c, C - 78, C + 4);
             Tear(c, C + 78, C + 4);
         }},
        {"emo_embarrass",
         [](Canvas& c) {
             FaceDisc(c);
             c.Ellipse(C - 38, C - 20, 9, 12, Solid(DARK));
             c.Ellipse(C + 38, C - 20, 9, 12, Solid(DARK));
             c.Ellipse(C - 60, C + 16, 30, 18, Solid(Hex(0xff5a6a)), 0.7f);
             c.Ellipse(C + 60, C + 16, 30, 18, Solid(Hex(0xff5a6a)), 0.7f);
             std::vector<float> wave;
             for (int i = 0; i <= 12; ++i) {
                 wave.push_back(C - 36 + i * 6);
                 wave.push_back(C + 46 + 7 * std::sin(i * 1.6f));
             }
             c.Polyline(wave, 8, Solid(DARK));
         }},
        {"emo_nome",
         [](Canvas& c) {
             FaceDisc(c);
             DotEyes(c, -16);
             c.Line(C - 26, C + 20, C + 26, C + 20, 9, Solid(DARK));
             c.Line(C - 90, C + 110, C + 60, C + 30, 40, Solid(Hex(0xd98e1c)));
             c.Line(C - 90, C + 110, C + 60, C + 30, 32, Solid(SKIN));
             c.Line(C + 90, C + 110, C - 60, C + 30, 40, Solid(Hex(0xd98e1c)));
             c.Line(C + 90, C + 110, C - 60, C + 30, 32, Solid(SKIN));
         }},
        {"emo_lol2",
         [](Canvas& c) {
             FaceDisc(c);
             SqueezeEyes(c);
             OpenGrin(c, 66, 58);
             Tear(c, C - 86, C - 20, 0.9f);
             Tear(c, C + 86, C - 20, 0.9f);
             Tear(c, C + 96, C + 30, 0.6f);
         }},
        {"emo_catlove",
         [](Canvas& c) {
             CatHead(c, Hex(0xf2b45c), Hex(0xf5d7a8));
             Heart(c, C - 40, C - 14, 22, RED);
             Heart(c, C + 40, C - 14, 22, RED);
             c.Arc(C - 14, C + 30, 14, PI * 0.1f, PI * 0.9f, 6, Solid(DARK));
             c.Arc(C + 14, C + 30, 14, PI * 0.1f, PI * 0.9f, 6, Solid(DARK));
         }},
        {"emo_ok",
         [](Canvas& c) {
             Paint p = Solid(SKIN), edge = Solid(Hex(0xd99a3c));
             for (int i = 0; i < 3; ++i) {
                 float x = C - 6 + i * 32;
                 c.Line(x, C + 10, x + 8 - i * 2, C - 100 + i * 12, 34, edge);
                 c.Line(x, C + 10, x + 8 - i * 2, C - 100 + i * 12, 26, p);
             }
             c.Circle(C - 10, C + 50, 64, edge);
             c.Circle(C - 10, C + 50, 60, p);
             c.Ring(C - 56, C - 4, 26, 24, edge);
             c.Ring(C - 56, C - 4, 26, 18, p);
         }},
        {"emo_engry",
         [](Canvas& c) {
             FaceDisc(c, Radial(C - 30, C - 40, 150, Hex(0xff7a5c), Hex(0xd8321e)), Hex(0xa6220f));
             c.Line(C - 70, C - 60, C - 16, C - 32, 11, Solid(DARK));
             c.Line(C + 70, C - 60, C + 16, C - 32, 11, Solid(DARK));
             DotEyes(c, 0, 0.85f);
             Frown(c, -4);
         }},
        {"emo_sleep",
         [](Canvas& c) {
             FaceDisc(c);
             c.Arc(C - 38, C - 24, 16, PI * 0.1f, PI * 0.9f, 8, Solid(DARK));
             c.Arc(C + 38, C - 24, 16, PI * 0.1f, PI * 0.9f, 8, Solid(DARK));
             c.Ellipse(C, C + 48, 14, 10, Solid(DARK));
             c.Text("Z", C + 62, C - 128, 56, Hex(0x6a7bd6), 0, true);
             c.Text("z", C + 100, C - 80, 40, Hex(0x6a7bd6), 0, true);
         }},
        {"emo_smile",
         [](Canvas& c) {
             FaceDisc(c);
             DotEyes(c);
             Smile(c);
             Blush(c);
         }},
        {"emo_banan",
         [](Canvas& c) {
             c.Fill(
                 {0, 0, S, S},
                 [](float x, float y) {
                     float outer = SdCircle(x, y, C - 40, C - 60, 170);
                     float inner = SdCircle(x, y, C - 60, C - 110, 170);
                     return std::max(std::max(outer, -inner), std::max(x - (C + 110), (C - 110) - y));
                 },
                 Linear(0, 0, S, S, Hex(0xffe45c), Hex(0xf2b51c)));
             c.RoundRect(C + 96, C - 124, 22, 36, 6, Solid(Hex(0x7a5a1a)));
             c.Circle(C - 110, C + 56, 9, Solid(Hex(0x7a5a1a)));
         }},
        {"emo_party",
         [](Canvas& c) {
             FaceDisc(c);
             HappyEyes(c, 6);
             Smile(c, 46, 6);
             c.Polygon({C - 76, C - 66, C - 14, C - 96, C - 84, C - 116}, Solid(Hex(0x7b5ea7)));
             c.Circle(C - 84, C - 114, 12, Solid(Hex(0xffd23f)));
             c.Line(C + 34, C + 58, C + 110, C + 40, 14, Solid(Hex(0x29bf12)));
             c.Polygon({C + 110, C + 28, C + 124, C + 40, C + 110, C + 52}, Solid(Hex(0xff6fb5)));
             uint32_t conf[] = {0xff6fb5, 0x29bf12, 0x00a6a6, 0xffd23f, 0xe4572e};
             for (int i = 0; i < 10; ++i)
                 c.RoundRect(20 + i * 23, 10 + (i * 37) % 60, 10, 16, 3, Solid(Hex(conf[i % 5])));
         }},
        {"emo_heartface",
         [](Canvas& c) {
             FaceDisc(c);
             HappyEyes(c);
             Smile(c, 46);
             Blush(c);
             Heart(c, C + 92, C - 84, 22, RED);
             Heart(c, C - 100, C - 40, 18, RED);
             Heart(c, C + 100, C + 40, 16, RED);
         }},
        {"emo_sun",
         [](Canvas& c) {
             for (int i = 0; i < 12; ++i) {
                 float a = i * PI / 6;
                 c.Line(C + 78 * std::cos(a), C + 78 * std::sin(a), C + 118 * std::cos(a), C + 118 * std::sin(a), 16,
                        Solid(Hex(0xffb020)));
             }
             c.Circle(C, C, 70, Radial(C - 20, C - 20, 90, Hex(0xfff07a), Hex(0xffb020)));
             c.Ellipse(C - 24, C - 10, 7, 10, Solid(DARK));
             c.Ellipse(C + 24, C - 10, 7, 10, Solid(DARK));
             c.Arc(C, C + 2, 30, PI * 0.2f, PI * 0.8f, 7, Solid(DARK));
         }},
        {"emo_wink",
         [](Canvas& c) {
             FaceDisc(c);
             c.Ellipse(C - 38, C - 22, 12, 18, Solid(DARK));
             c.Arc(C + 38, C - 16, 16, PI * 1.1f, PI * 1.9f, 9, Solid(DARK));
             Smile(c);
             c.Ellipse(C + 26, C + 60, 16, 14, Solid(TONGUE));
         }},
        {"emo_facepalm",
         [](Canvas& c) {
             FaceDisc(c);
             Frown(c, 4);
             Hand(c, C - 6, C - 4, 78, SKIN, 1.35f);
         }},
        {"emo_idontknow",
         [](Canvas& c) {
             c.Circle(C, C - 14, 88, Solid(Hex(0xd98e1c)));
             c.Circle(C, C - 14, 82, YellowFace());
             c.Ellipse(C - 30, C - 30, 9, 13, Solid(DARK));
             c.Ellipse(C + 30, C - 30, 9, 13, Solid(DARK));
             c.Arc(C - 30, C - 56, 14, PI * 1.2f, PI * 1.8f, 6, Solid(DARK));
             c.Polyline({C - 26, C + 22, C - 8, C + 14, C + 10, C + 22, C + 28, C + 14}, 7, Solid(DARK));
             for (int s = -1; s <= 1; s += 2) {
                 c.Line(C + s * 70, C + 70, C + s * 104, C + 30, 26, Solid(SKIN));
                 c.Ellipse(C + s * 108, C + 24, 24, 14, Solid(SKIN));
             }
         }},
        {"emo_carrot",
         [](Canvas& c) {
             c.Polygon({C - 40, C - 60, C + 50, C + 20, C - 96, C + 110},
                       Linear(C, C - 60, C - 60, C + 100, Hex(0xff9a2e), Hex(0xe4571e)));
             for (int i = 0; i < 4; ++i)
                 c.Line(C - 40 + i * 18, C - 26 + i * 16, C - 20 + i * 18, C - 6 + i * 16, 5, Solid(Hex(0xc9461a)));
             c.Line(C + 4, C - 20, C + 44, C - 110, 18, Solid(Hex(0x3fa34d)));
             c.Line(C + 4, C - 20, C + 90, C - 74, 18, Solid(Hex(0x55c05f)));
             c.Line(C + 4, C - 20, C + 94, C - 20, 16, Solid(Hex(0x3fa34d)));
         }},
        {"emo_think",
         [](Canvas& c) {
             FaceDisc(c);
             c.Ellipse(C - 38, C - 22, 11, 16, Solid(DARK));
             c.Ellipse(C + 38, C - 22, 11, 16, Solid(DARK));
             c.Arc(C + 38, C - 52, 20, PI * 1.2f, PI * 1.8f, 8, Solid(DARK));
             c.Line(C - 56, C - 50, C - 22, C - 44, 8, Solid(DARK));
             c.Line(C - 10, C + 46, C + 34, C + 36, 9, Solid(DARK));
             c.Line(C - 40, C + 110, C - 30, C + 66, 30, Solid(SKIN));
             c.Circle(C - 24, C + 64, 24, Solid(SKIN));
             c.Line(C - 34, C + 52, C + 10, C + 38, 16, Solid(SKIN));
         }},
        {"emo_please",
         [](Canvas& c) {
             FaceDisc(c);
             for (int s = -1; s <= 1; s += 2) {
                 c.Circle(C + s * 40, C - 16, 28, Solid(DARK));
                 c.Circle(C + s * 40 + 8, C - 26, 10, Solid(WHITE));
                 c.Circle(C + s * 40 - 8, C - 8, 5, Solid(WHITE));
                 c.Line(C + s * 60, C - 62, C + s * 24, C - 54, 7, Solid(DARK));
             }
             c.Arc(C, C + 70, 18, PI * 1.2f, PI * 1.8f, 7, Solid(DARK));
         }},
        {"emo_fear",
         [](Canvas& c) {
             FaceDisc(c, [](float, float y) {
                 return Mix(Hex(0x8fb4f0), Mix(Hex(0xffe680), Hex(0xf7b52c), (y - 70) / 150), (y - 50) / 80);
             });
             for (int s = -1; s <= 1; s += 2) {
                 c.Circle(C + s * 38, C - 14, 20, Solid(WHITE));
                 c.Circle(C + s * 38, C - 14, 8, Solid(DARK));
             }
             c.RoundRect(C - 52, C + 36, 104, 40, 14, Solid(DARK));
             c.RoundRect(C - 46, C + 41, 92, 30, 10, Solid(WHITE));
             c.Line(C - 46, C + 56, C + 46, C + 56, 4, Solid(Hex(0xc9c9c9)));
         }},
        {"emo_kiss",
         [](Canvas& c) {
             FaceDisc(c);
             HappyEyes(c);
             c.Polyline({C - 8, C + 26, C + 14, C + 40, C - 8, C + 54, C + 14, C + 68}, 9, Solid(DARK));
             Blush(c, 0.5f);
             Heart(c, C + 74, C + 50, 22, RED);
         }},
        {"emo_sad",
         [](Canvas& c) {
             FaceDisc(c);
             DotEyes(c, 4);
             c.Line(C - 60, C - 40, C - 22, C - 52, 7, Solid(DARK));
             c.Line(C + 60, C - 40, C + 22, C - 52, 7, Solid(DARK));
             Frown(c);
         }},
        {"emo_unamused",
         [](Canvas& c) {
             FaceDisc(c);
             for (int s = -1; s <= 1; s += 2) {
                 c.Fill(
                     {C + s * 38 - 30, C - 40, C + s * 38 + 30, C},
                     [=](float x, float y) {
                         return std::max(SdEllipse(x, y, C + s * 38, C - 20, 28, 18), (C - 22) - y);
                     },
                     Solid(WHITE));
                 c.Circle(C + s * 38 + 16, C - 12, 9, Solid(DARK));
                 c.Line(C + s * 38 - 28, C - 22, C + s * 38 + 28, C - 22, 6, Solid(DARK));
             }
             c.Line(C - 34, C + 50, C + 34, C + 46, 9, Solid(DARK));
         }},
        {"emo_cat",
         [](Canvas& c) {
             CatHead(c, Hex(0xf2b45c), Hex(0xf5d7a8));
             c.Ellipse(C - 40, C - 14, 10, 16, Solid(DARK));
             c.Ellipse(C + 40, C - 14, 10, 16, Solid(DARK));
             c.Arc(C - 14, C + 30, 14, PI * 0.1f, PI * 0.9f, 6, Solid(DARK));
             c.Arc(C + 14, C + 30, 14, PI * 0.1f, PI * 0.9f, 6, Solid(DARK));
         }},
        {"emo_laugh",
         [](Canvas& c) {
             FaceDisc(c);
             SqueezeEyes(c);
             OpenGrin(c, 70, 62);
         }},
        {"emo_scary",
         [](Canvas& c) {
             c.Fill(
                 {C - 100, C - 120, C + 100, C + 120},
                 [](float x, float y) {
                     float top = SdCircle(x, y, C, C - 30, 86);
                     float body = std::max(SdBox(x, y, C, C + 30, 86, 70), (C - 30) - y);
                     float wave = y - (C + 96 + 14 * std::sin((x - C) / 86 * PI * 2));
                     return std::max(std::min(top, body), wave);
                 },
                 Radial(C - 30, C - 60, 220, Hex(0xffffff), Hex(0xcfd6e6)));
             c.Ellipse(C - 32, C - 34, 16, 24, Solid(Hex(0x2a2a3a)));
             c.Ellipse(C + 32, C - 34, 16, 24, Solid(Hex(0x2a2a3a)));
             c.Ellipse(C, C + 24, 22, 30, Solid(Hex(0x2a2a3a)));
         }},
        {"emo_finger",
         [](Canvas& c) {
             Paint p = Solid(SKIN), edge = Solid(Hex(0xd99a3c));
             c.Line(C - 10, C - 10, C - 10, C - 112, 40, edge);
             c.Line(C - 10, C - 10, C - 10, C - 112, 32, p);
             c.RoundRect(C - 62, C - 20, 124, 120, 40, edge);
             c.RoundRect(C - 58, C - 16, 116, 112, 36, p);
             for (int i = 0; i < 3; ++i)
                 c.Line(C - 6, C + 6 + i * 26, C + 50, C + 6 + i * 26, 5, edge);
             c.Line(C - 58, C + 20, C - 86, C - 20, 30, edge);
             c.Line(C - 58, C + 20, C - 86, C - 20, 22, p);
         }},
        {"emo_catlol",
         [](Canvas& c) {
             CatHead(c, Hex(0xf2b45c), Hex(0xf5d7a8));
             SqueezeEyes(c);
             OpenGrin(c, 44, 40, false);
             Tear(c, C - 80, C + 4, 0.8f);
             Tear(c, C + 80, C + 4, 0.8f);
         }},
        {"emo_water",
         [](Canvas& c) {
             auto drop = [&](float x, float y, float s) {
                 c.Fill(
                     {x - s, y - 2.0f * s, x + s, y + s},
                     [=](float px, float py) {
                         float circ = SdCircle(px, py, x, y, s);
                         float tip = std::max(std::fabs(px - x) - (py - (y - 1.9f * s)) * 0.52f, py - y);
                         return std::min(circ, tip);
                     },
                     Radial(x - s * 0.3f, y - s * 0.3f, s * 2.2f, Hex(0x9fdcff), Hex(0x2a8fe0)));
                 c.Ellipse(x - s * 0.35f, y - s * 0.2f, s * 0.18f, s * 0.3f, Solid(WHITE), 0.8f);
             };
             drop(C - 30, C + 40, 66);
             drop(C + 70, C - 40, 36);
             drop(C + 84, C + 76, 24);
         }},
    };
    std::vector<Picture> pictures;
    for (auto& [name, draw] : d) {
        Draw fn = draw;
        pictures.push_back({name, [fn] { return Render(fn); }});
    }
    return pictures;
}

} // namespace

const std::vector<Picture>& SmileyPictures() {
    static const std::vector<Picture> pictures = Build();
    return pictures;
}

} // namespace ContentImages

/*
 * Draws people as stacks of simple shapes, either head and shoulders or a full figure, and
 * composes them with a patterned background into avatars. Body parts are placed in multiples of r,
 * the head's half height, from the head's centre (cx, cy) with y pointing down, so a person scales
 * with that one number. Later shapes cover earlier ones, which makes the order of calls part of
 * the drawing: the body comes first and the head last, with its own layers from the back hair to
 * the hats. Backgrounds take their scatter from a seeded generator, so the same seed repeats the
 * same picture.
 */
#include "tools/content/images/People.h"

#include "tools/content/images/Shapes.h"

#include <cmath>
#include <vector>

namespace ContentImages {

namespace {

constexpr float PI = 3.14159265f;
const Color INK = Hex(0x2b2230);
const Color LIP = Hex(0xa13d4f);
const Color WHITE = Hex(0xffffff);

// Returns 2 n corners as x, y pairs, ready for Polygon, alternating outer and inner radius in
// steps of PI / n. For n = 5 that is ten corners 36 degrees apart, or 20 floats. The default
// rotation puts the first tip straight up, because y grows downwards.
std::vector<float> StarPoints(float cx, float cy, float outer, float inner, int n, float rot = -PI / 2) {
    std::vector<float> pts;
    for (int i = 0; i < 2 * n; ++i) {
        float a = rot + i * PI / n;
        float rr = (i % 2 == 0) ? outer : inner;
        pts.push_back(cx + rr * std::cos(a));
        pts.push_back(cy + rr * std::sin(a));
    }
    return pts;
}

// The hair behind the skull. Head calls it before the face, which then covers the middle, but
// after the body, so long hair falls over the neck and clothes. Short, Swept and Buzz have nothing
// here and exist only in HairFront.
void HairBack(Canvas& c, const Look& l, float cx, float cy, float r) {
    Paint hair = Linear(cx, cy - r, cx, cy + 1.5f * r, Shade(l.Hair, 1.08f), Shade(l.Hair, 0.8f));
    switch (l.HairStyle) {
    case Hair::Long:
        // Reaches down to cy + 1.55 r, which is 0.55 r below the chin.
        c.RoundRect(cx - 0.95f * r, cy - 0.9f * r, 1.9f * r, 2.45f * r, 0.85f * r, hair);
        break;
    case Hair::Bob:
        c.Fill(
            {cx - r * 1.05f, cy - r * 1.1f, cx + r * 1.05f, cy + r},
            [=](float x, float y) {
                // The ellipse is cut straight at cy + 0.78 r, so the bob ends above the chin at cy
                // + r.
                return std::max(SdEllipse(x, y, cx, cy + 0.02f * r, 1.02f * r, 1.05f * r), y - (cy + 0.78f * r));
            },
            hair);
        break;
    case Hair::Ponytail:
        c.Ellipse(cx + 0.8f * r, cy + 0.55f * r, 0.28f * r, 0.75f * r, hair);
        c.Circle(cx + 0.62f * r, cy - 0.35f * r, 0.3f * r, hair);
        break;
    case Hair::Bun:
        c.Circle(cx, cy - 1.02f * r, 0.4f * r, hair);
        break;
    case Hair::Curly:
        // Thirteen curls follow an arc from 0.92 PI over the top to 2.08 PI, starting and ending
        // slightly below the middle of the head. The two circles after the loop carry the hair
        // further down at the sides.
        for (int i = 0; i <= 12; ++i) {
            float a = PI * 0.92f + i * PI * 1.16f / 12;
            c.Circle(cx + 0.9f * r * std::cos(a), cy - 0.05f * r + 0.95f * r * std::sin(a), 0.33f * r, hair);
        }
        c.Circle(cx - 0.95f * r, cy + 0.45f * r, 0.3f * r, hair);
        c.Circle(cx + 0.95f * r, cy + 0.45f * r, 0.3f * r, hair);
        break;
    default:
        break;
    }
}

// Gives the y of the hairline at a given x; HairFront paints hair above it and leaves the forehead
// below it bare. u is 0 in the middle and reaches -1 and 1 at 0.8 r to either side. Swept gives cy
// - 0.58 r at u = -1 and cy - 0.02 r at u = 1, so it falls to the right, while the parted styles
// go from cy - 0.62 r in the middle to cy - 0.10 r on both sides.
float FringeLine(const Look& l, float x, float cx, float cy, float r) {
    float u = (x - cx) / (0.8f * r);
    switch (l.HairStyle) {
    case Hair::Swept:
        return cy - 0.42f * r + 0.28f * r * u + 0.12f * r * u * u;
    case Hair::Long:
    case Hair::Bob:
    case Hair::Ponytail:
        return cy - 0.62f * r + 0.42f * r * std::fabs(u) + 0.1f * r * u * u;
    case Hair::Bun:
        return cy - 0.55f * r + 0.3f * r * u * u;
    case Hair::Curly:
        return cy - 0.5f * r + 0.06f * r * std::cos(u * 9.0f) + 0.25f * r * u * u;
    case Hair::Buzz:
        return cy - 0.6f * r + 0.2f * r * u * u;
    case Hair::Short:
    default:
        return cy - 0.5f * r + 0.08f * r * std::sin(u * 5.0f) + 0.25f * r * u * u;
    }
}

// Paints the hair that lies over the face. A hat replaces the whole of it, with no fringe, curls
// or side locks, so a new hat type has to be added to this test as well as to HeadExtras.
void HairFront(Canvas& c, const Look& l, float cx, float cy, float r) {
    if (l.Extra == Extra::Beanie || l.Extra == Extra::Bandana || l.Extra == Extra::CaptainCap) {
        // Only the hair under the hat shows, at the temples.
        c.Fill(
            {cx - r, cy - r, cx + r, cy + 0.2f * r},
            [=](float x, float y) {
                // The max of the three terms keeps what is inside the skull-shaped ellipse,
                // between cy - 0.55 r and cy - 0.05 r, and more than 0.55 r from the middle. The
                // strip's upper end is tucked under the beanie's band and the bandana, which reach
                // down to cy - 0.40 r and cy - 0.50 r.
                float band = std::max(y - (cy - 0.05f * r), (cy - 0.55f * r) - y);
                return std::max(std::max(SdEllipse(x, y, cx, cy - 0.1f * r, 0.86f * r, 0.95f * r), band),
                                0.55f * r - std::fabs(x - cx));
            },
            Solid(l.Hair));
        return;
    }
    // A buzz cut lets the skin show through: a quarter of the skin colour is mixed in, and the cap
    // is lower, ending at cy - 1.03 r instead of cy - 1.10 r.
    Color hc = l.HairStyle == Hair::Buzz ? Mix(l.Hair, l.Skin, 0.25f) : l.Hair;
    Paint hair = Linear(cx - r, cy - r, cx + r, cy, Shade(hc, 1.12f), Shade(hc, 0.9f));
    float top = l.HairStyle == Hair::Buzz ? 0.93f : 1.0f;
    c.Fill(
        {cx - r * 1.1f, cy - r * 1.2f, cx + r * 1.1f, cy + 0.3f * r},
        [=, &l](float x, float y) {
            // The cap is 0.87 r wide to each side, a little more than the broad skull's 0.84 r, so
            // no skin shows around the hair. The max then removes what lies below the hairline.
            float cap = SdEllipse(x, y, cx, cy - 0.1f * r, 0.87f * r, top * 1.0f * r);
            return std::max(cap, y - FringeLine(l, x, cx, cy, r));
        },
        hair);
    if (l.HairStyle == Hair::Curly) {
        // Seven curls from -0.6 r to 0.6 r sit on the hairline and break up its smooth edge. They
        // ask FringeLine for their height, so they follow it when it changes.
        for (int i = 0; i < 7; ++i) {
            float x = cx - 0.6f * r + i * 0.2f * r;
            c.Circle(x, FringeLine(l, x, cx, cy, r) - 0.05f * r, 0.13f * r, Solid(Shade(l.Hair, 0.95f)));
        }
    }
    if (l.HairStyle == Hair::Long || l.HairStyle == Hair::Bob) {
        // Side locks framing the face.
        for (int s = -1; s <= 1; s += 2)
            c.Fill(
                {cx - r * 1.1f, cy - r, cx + r * 1.1f, cy + r},
                [=](float x, float y) {
                    // The second ellipse trims the lock to the outline of the head, so it cannot
                    // stick out at the side.
                    return std::max(SdEllipse(x, y, cx + s * 0.8f * r, cy + 0.15f * r, 0.13f * r, 0.7f * r),
                                    SdEllipse(x, y, cx, cy, 1.02f * r, 1.3f * r));
                },
                Solid(Shade(l.Hair, 0.92f)));
    }
}

// Order matters here: the beard goes down first, so that the nose and mouth stay visible on top of
// it. The eyes sit at 0.3 r to either side and 0.1 r below the centre, numbers that the glasses in
// HeadExtras repeat.
void FaceFeatures(Canvas& c, const Look& l, float cx, float cy, float r, Face face) {
    float eyeY = cy + 0.1f * r, dx = 0.3f * r;
    Color brow = Shade(l.Hair, 0.7f);
    if (l.Beard) {
        Paint beard = Solid(Mix(l.Hair, l.Skin, 0.32f));
        c.Fill(
            {cx - r, cy, cx + r, cy + 1.1f * r},
            [=](float x, float y) {
                float jaw = SdEllipse(x, y, cx, cy + 0.04f * r, 0.83f * r, 1.02f * r);
                // The beard's upper edge is at cy + 0.56 r under the mouth and climbs to cy + 0.20
                // r at 0.8 r from the middle. The min stops it from climbing further beyond that
                // point.
                float edge = cy + 0.56f * r - 0.36f * r * std::min(1.0f, std::fabs(x - cx) / (0.8f * r));
                return std::max(jaw, edge - y);
            },
            beard);
        c.Ellipse(cx, cy + 0.31f * r, 0.25f * r, 0.07f * r, beard);
    }
    for (int s = -1; s <= 1; s += 2) {
        float ex = cx + s * dx;
        // Only the eye on the viewer's right closes for a wink; the other takes the open branch
        // below. Closed eyes are arcs over the top of a circle, so they curve upwards.
        if (face == Face::Wink && s == 1) {
            c.Arc(ex, eyeY + 0.03f * r, 0.08f * r, PI * 1.1f, PI * 1.9f, 0.04f * r, Solid(INK));
        } else if (face == Face::Laugh) {
            c.Arc(ex, eyeY + 0.05f * r, 0.085f * r, PI * 1.1f, PI * 1.9f, 0.045f * r, Solid(INK));
        } else {
            c.Ellipse(ex, eyeY, 0.075f * r, 0.1f * r, Solid(INK));
            // The glint is shifted the same way in both eyes, up and to the right, as if from one
            // light.
            c.Circle(ex + 0.025f * r, eyeY - 0.035f * r, 0.026f * r, Solid(WHITE));
        }
        float lift = face == Face::Laugh ? 0.04f * r : 0.0f;
        c.Arc(ex, eyeY - 0.08f * r - lift, 0.16f * r, PI * 1.28f, PI * 1.72f, 0.05f * r, Solid(brow));
        // The blush is left out with a beard, which would otherwise be tinted by it.
        if (!l.Beard)
            c.Ellipse(cx + s * 0.47f * r, cy + 0.36f * r, 0.13f * r, 0.075f * r, Solid(Hex(0xff7a8a)), 0.3f);
    }
    // A quarter of PI to three quarters is the bottom of the circle, so the nose is a small
    // upward-curving stroke.
    c.Arc(cx, cy + 0.2f * r, 0.07f * r, PI * 0.25f, PI * 0.75f, 0.035f * r, Solid(Shade(l.Skin, 0.72f)));
    float my = cy + 0.36f * r;
    switch (face) {
    case Face::Laugh:
        c.Fill(
            {cx - 0.3f * r, my, cx + 0.3f * r, my + 0.3f * r},
            [=](float x, float y) {
                // Keeping only y below my cuts the ellipse into an open mouth with a straight
                // upper edge. The tongue and then the teeth are laid over it, the teeth along that
                // edge.
                return std::max(SdEllipse(x, y, cx, my + 0.02f * r, 0.22f * r, 0.19f * r), my - y);
            },
            Solid(Hex(0x7a2337)));
        c.Ellipse(cx, my + 0.13f * r, 0.1f * r, 0.05f * r, Solid(Hex(0xe8737f)));
        c.RoundRect(cx - 0.16f * r, my, 0.32f * r, 0.05f * r, 0.02f * r, Solid(WHITE));
        break;
    case Face::Calm:
        c.Arc(cx, my - 0.1f * r, 0.16f * r, PI * 0.3f, PI * 0.7f, 0.045f * r, Solid(LIP));
        break;
    // Faces without a case of their own, Wink among them, get the plain smile. It is wider and
    // longer than the calm mouth, and lies at the bottom of its circle like the nose.
    default:
        c.Arc(cx, my - 0.13f * r, 0.22f * r, PI * 0.22f, PI * 0.78f, 0.05f * r, Solid(LIP));
        break;
    }
}

// Runs after the hair and face, so hats cover the hair and glasses lie over the eyes. The scarf
// has no case because it belongs to the body and is drawn by DrawBust and DrawFigure.
void HeadExtras(Canvas& c, const Look& l, float cx, float cy, float r) {
    switch (l.Extra) {
    case Extra::Glasses: {
        Paint frame = Solid(Hex(0x3a2a24));
        c.Ring(cx - 0.3f * r, cy + 0.1f * r, 0.17f * r, 0.045f * r, frame);
        c.Ring(cx + 0.3f * r, cy + 0.1f * r, 0.17f * r, 0.045f * r, frame);
        // The bridge spans -0.13 r to 0.13 r, exactly the gap between the two lens circles: 0.3 r
        // - 0.17 r.
        c.Line(cx - 0.13f * r, cy + 0.08f * r, cx + 0.13f * r, cy + 0.08f * r, 0.04f * r, frame);
        c.Circle(cx - 0.3f * r, cy + 0.1f * r, 0.15f * r, Solid(WHITE), 0.12f);
        c.Circle(cx + 0.3f * r, cy + 0.1f * r, 0.15f * r, Solid(WHITE), 0.12f);
        break;
    }
    case Extra::Headphones:
        c.Arc(cx, cy - 0.05f * r, 0.98f * r, PI * 1.08f, PI * 1.92f, 0.12f * r, Solid(Hex(0x2e2a3a)));
        c.RoundRect(cx - 1.02f * r, cy - 0.15f * r, 0.28f * r, 0.5f * r, 0.12f * r, Solid(l.Accent));
        c.RoundRect(cx + 0.74f * r, cy - 0.15f * r, 0.28f * r, 0.5f * r, 0.12f * r, Solid(l.Accent));
        break;
    case Extra::CaptainCap: {
        c.RoundRect(cx - 0.9f * r, cy - 1.28f * r, 1.8f * r, 0.55f * r, 0.25f * r, Solid(Hex(0xf4f1ea)));
        c.RoundRect(cx - 0.86f * r, cy - 0.82f * r, 1.72f * r, 0.24f * r, 0.05f * r, Solid(Hex(0x1f2d4d)));
        c.Ellipse(cx, cy - 0.56f * r, 0.78f * r, 0.12f * r, Solid(Hex(0x141a2b)));
        c.Polygon(StarPoints(cx, cy - 0.98f * r, 0.13f * r, 0.06f * r, 5), Solid(Hex(0xe2b448)));
        break;
    }
    case Extra::Beanie:
        c.Fill(
            {cx - r, cy - 1.4f * r, cx + r, cy - 0.4f * r},
            [=](float x, float y) {
                // The dome is cut at cy - 0.45 r, and the band drawn next runs from cy - 0.66 r to
                // cy - 0.40 r, so it hides the cut.
                return std::max(SdEllipse(x, y, cx, cy - 0.3f * r, 0.92f * r, 0.98f * r), y - (cy - 0.45f * r));
            },
            Linear(cx, cy - 1.3f * r, cx, cy - 0.4f * r, Shade(l.Accent, 1.1f), l.Accent));
        c.RoundRect(cx - 0.92f * r, cy - 0.66f * r, 1.84f * r, 0.26f * r, 0.1f * r, Solid(Shade(l.Accent, 0.82f)));
        c.Circle(cx, cy - 1.3f * r, 0.17f * r, Solid(Shade(l.Accent, 1.25f)));
        break;
    case Extra::Bandana:
        c.Fill(
            {cx - r, cy - 1.3f * r, cx + r, cy - 0.4f * r},
            [=](float x, float y) {
                return std::max(SdEllipse(x, y, cx, cy - 0.22f * r, 0.9f * r, 0.95f * r), y - (cy - 0.5f * r));
            },
            Solid(l.Accent));
        // The dots alternate between two rows 0.18 r apart, through i % 2.
        for (int i = 0; i < 5; ++i)
            c.Circle(cx - 0.5f * r + i * 0.25f * r, cy - 0.8f * r + (i % 2) * 0.18f * r, 0.05f * r, Solid(WHITE), 0.9f);
        c.Ellipse(cx + 0.82f * r, cy - 0.78f * r, 0.16f * r, 0.1f * r, Solid(Shade(l.Accent, 0.85f)));
        c.Ellipse(cx + 0.95f * r, cy - 0.62f * r, 0.1f * r, 0.18f * r, Solid(Shade(l.Accent, 0.85f)));
        break;
    case Extra::StarClip:
        c.Polygon(StarPoints(cx + 0.55f * r, cy - 0.58f * r, 0.16f * r, 0.07f * r, 5), Solid(Hex(0xffd45e)));
        break;
    default:
        break;
    }
    // Outside the switch, so earrings combine with any of the extras, and they are drawn over
    // them.
    if (l.Earrings) {
        c.Circle(cx - 0.8f * r, cy + 0.33f * r, 0.06f * r, Solid(Hex(0xf2c14e)));
        c.Circle(cx + 0.8f * r, cy + 0.33f * r, 0.06f * r, Solid(Hex(0xf2c14e)));
    }
}

// Stacks the head from back to front: back hair, ears, skull, front hair, features, extras. The
// ears are centred at 0.8 r, on the edge of the skull, so only their outer part shows; drawing
// them after the skull would put whole ovals on the cheeks.
void Head(Canvas& c, const Look& l, float cx, float cy, float r, Face face) {
    HairBack(c, l, cx, cy, r);
    Paint skin = Linear(cx - r, cy - r, cx + r, cy + r, Shade(l.Skin, 1.05f), Shade(l.Skin, 0.93f));
    c.Ellipse(cx - 0.8f * r, cy + 0.08f * r, 0.14f * r, 0.2f * r, Solid(Shade(l.Skin, 0.92f)));
    c.Ellipse(cx + 0.8f * r, cy + 0.08f * r, 0.14f * r, 0.2f * r, Solid(Shade(l.Skin, 0.92f)));
    float jaw = l.Broad ? 0.84f : 0.8f;
    c.Ellipse(cx, cy, jaw * r, r, skin);
    HairFront(c, l, cx, cy, r);
    FaceFeatures(c, l, cx, cy, r, face);
    HeadExtras(c, l, cx, cy, r);
}

// Reaches from behind the chin to cy + 1.55 r. Clothes begin at about cy + 1.33 r in the bust and
// cy + 1.45 r in the figure, so the neck's lower end is covered. It must be drawn before both the
// clothes and the head.
void Neck(Canvas& c, const Look& l, float cx, float cy, float r) {
    c.RoundRect(cx - 0.28f * r, cy + 0.6f * r, 0.56f * r, 0.95f * r, 0.2f * r, Solid(Shade(l.Skin, 0.86f)));
}

// Collar and chest details shared by the bust and the figure; y0 is the shoulder line.
void Neckline(Canvas& c, const Look& l, float cx, float y0, float r) {
    // Every part hangs from y0, so the bust and the figure can place their shoulders at different
    // heights and share this code. It paints over the clothes, and bare skin is drawn as a patch
    // on top instead of a hole in the cloth.
    switch (l.Outfit) {
    case Outfit::Suit:
        c.Polygon({cx - 0.34f * r, y0, cx + 0.34f * r, y0, cx, y0 + 0.9f * r}, Solid(Hex(0xf5f2ec)));
        // The two triangles meet at (cx, y0 + 0.22 r) to form a bow tie, and the small circle
        // covers the joint as its knot.
        c.Polygon({cx - 0.2f * r, y0 + 0.12f * r, cx, y0 + 0.22f * r, cx - 0.2f * r, y0 + 0.32f * r}, Solid(l.Accent));
        c.Polygon({cx + 0.2f * r, y0 + 0.12f * r, cx, y0 + 0.22f * r, cx + 0.2f * r, y0 + 0.32f * r}, Solid(l.Accent));
        c.Circle(cx, y0 + 0.22f * r, 0.06f * r, Solid(Shade(l.Accent, 0.8f)));
        break;
    case Outfit::Coat:
        c.Polygon({cx - 0.3f * r, y0, cx + 0.3f * r, y0, cx, y0 + 0.55f * r}, Solid(Shade(l.Skin, 0.9f)));
        c.Line(cx - 0.45f * r, y0 - 0.05f * r, cx - 0.05f * r, y0 + 0.9f * r, 0.09f * r, Solid(Shade(l.Clothes, 0.8f)));
        c.Line(cx + 0.45f * r, y0 - 0.05f * r, cx + 0.05f * r, y0 + 0.9f * r, 0.09f * r, Solid(Shade(l.Clothes, 0.8f)));
        break;
    case Outfit::Hoodie:
        // The hood comes first and the smaller skin patch on top of it, which leaves a rim of
        // cloth around the neck.
        c.Ellipse(cx, y0 + 0.05f * r, 0.62f * r, 0.25f * r, Solid(Shade(l.Clothes, 0.85f)));
        c.Ellipse(cx, y0 - 0.02f * r, 0.32f * r, 0.13f * r, Solid(Shade(l.Skin, 0.86f)));
        c.Line(cx - 0.15f * r, y0 + 0.15f * r, cx - 0.18f * r, y0 + 0.6f * r, 0.04f * r, Solid(WHITE));
        c.Line(cx + 0.15f * r, y0 + 0.15f * r, cx + 0.18f * r, y0 + 0.6f * r, 0.04f * r, Solid(WHITE));
        break;
    case Outfit::Knit:
        c.RoundRect(cx - 0.36f * r, y0 - 0.12f * r, 0.72f * r, 0.26f * r, 0.12f * r, Solid(Shade(l.Clothes, 0.85f)));
        break;
    case Outfit::Apron:
        c.Ellipse(cx, y0 + 0.02f * r, 0.32f * r, 0.16f * r, Solid(Shade(l.Skin, 0.86f)));
        c.Line(cx - 0.4f * r, y0 - 0.05f * r, cx - 0.45f * r, y0 + 1.0f * r, 0.1f * r, Solid(Hex(0xf7f1e6)));
        c.Line(cx + 0.4f * r, y0 - 0.05f * r, cx + 0.45f * r, y0 + 1.0f * r, 0.1f * r, Solid(Hex(0xf7f1e6)));
        break;
    default:
        c.Ellipse(cx, y0 + 0.02f * r, 0.34f * r, 0.2f * r, Solid(Shade(l.Skin, 0.86f)));
        break;
    }
}

} // namespace

void DrawBust(Canvas& c, const Look& l, float cx, float cy, float r, Face face) {
    Neck(c, l, cx, cy, r);
    float rx = l.Broad ? 2.05f * r : 1.78f * r;
    Paint cloth = Linear(cx, cy + 1.2f * r, cx, cy + 3.6f * r, Shade(l.Clothes, 1.08f), Shade(l.Clothes, 0.82f));
    c.Ellipse(cx, cy + 2.75f * r, rx, 1.42f * r, cloth);
    if (l.Outfit == Outfit::Knit)
        for (int i = 0; i < 4; ++i)
            c.Fill(
                {cx - rx, cy + 1.3f * r, cx + rx, cy + 4.2f * r},
                [=](float x, float y) {
                    // The stripes are centred at 1.95, 2.37, 2.79 and 3.21 r below cy and are 0.14
                    // r thick. The max with the body's ellipse stops them at its outline, so those
                    // numbers must match the ellipse drawn above.
                    float band = std::fabs(y - (cy + 1.95f * r + i * 0.42f * r)) - 0.07f * r;
                    return std::max(band, SdEllipse(x, y, cx, cy + 2.75f * r, rx, 1.42f * r));
                },
                Solid(Shade(l.Clothes, 1.2f)), 0.8f);
    Neckline(c, l, cx, cy + 1.38f * r, r);
    if (l.Extra == Extra::Scarf) {
        // The scarf starts at cy + 1.05 r, just under the chin. It goes over the neckline but
        // before the head, so long hair falls in front of it.
        c.RoundRect(cx - 0.7f * r, cy + 1.05f * r, 1.4f * r, 0.38f * r, 0.18f * r, Solid(l.Accent));
        c.RoundRect(cx + 0.15f * r, cy + 1.25f * r, 0.3f * r, 1.0f * r, 0.1f * r, Solid(Shade(l.Accent, 0.88f)));
    }
    Head(c, l, cx, cy, r, face);
}

// Draws a standing person with cy still the centre of the head: shoulders at 1.45 r, hips at 4 r
// and feet at 7 r below it. Callers must leave a little over 7.3 r under cy for the ground shadow,
// and room above for hair or a hat. Legs, neck, clothes, arms and head follow in that order, each
// covering the joints of what came before.
void DrawFigure(Canvas& c, const Look& l, float cx, float cy, float r, Face face, Pose pose) {
    float sw = l.Broad ? 1.05f * r : 0.9f * r;
    float shoulder = cy + 1.45f * r, hip = cy + 4.0f * r;
    // Shadow and legs.
    c.Ellipse(cx, cy + 7.15f * r, 1.1f * r, 0.18f * r, Solid(Hex(0x000000)), 0.18f);
    Paint legs = Linear(cx, hip, cx, cy + 7.0f * r, Shade(l.Legs, 1.1f), Shade(l.Legs, 0.85f));
    for (int s = -1; s <= 1; s += 2) {
        // The legs start 0.2 r above the hip line, so the torso drawn later hides their round
        // upper ends.
        c.Line(cx + s * 0.36f * r, hip - 0.2f * r, cx + s * 0.4f * r, cy + 6.85f * r, 0.44f * r, legs);
        c.Ellipse(cx + s * 0.48f * r, cy + 7.0f * r, 0.32f * r, 0.15f * r, Solid(Hex(0x2a2326)));
    }
    Neck(c, l, cx, cy, r);
    Paint cloth = Linear(cx, shoulder, cx, hip, Shade(l.Clothes, 1.1f), Shade(l.Clothes, 0.85f));
    // A coat reaches 0.7 r below the hips and widens, where other clothes end at the hip line. The
    // skirt of a dress is a separate shape on top.
    float bottom = (l.Outfit == Outfit::Coat) ? cy + 4.7f * r : hip;
    float bw = (l.Outfit == Outfit::Coat) ? 0.85f * r : 0.72f * r;
    c.Polygon({cx - sw, shoulder + 0.1f * r, cx + sw, shoulder + 0.1f * r, cx + bw, bottom, cx - bw, bottom}, cloth);
    // The torso is a plain four-cornered shape; the two circles and the rounded bar across it
    // soften the shoulders.
    c.Circle(cx - sw + 0.28f * r, shoulder + 0.3f * r, 0.3f * r, cloth);
    c.Circle(cx + sw - 0.28f * r, shoulder + 0.3f * r, 0.3f * r, cloth);
    c.RoundRect(cx - sw + 0.05f * r, shoulder, 2 * sw - 0.1f * r, 0.5f * r, 0.25f * r, cloth);
    if (l.Outfit == Outfit::Dress)
        c.Polygon({cx - 0.7f * r, hip - 0.4f * r, cx + 0.7f * r, hip - 0.4f * r, cx + 1.25f * r, cy + 5.7f * r,
                   cx - 1.25f * r, cy + 5.7f * r},
                  Linear(cx, hip, cx, cy + 5.7f * r, Shade(l.Clothes, 1.0f), Shade(l.Clothes, 0.8f)));
    if (l.Outfit == Outfit::Knit)
        for (int i = 0; i < 4; ++i)
            c.Line(cx - sw * 0.85f, shoulder + 0.7f * r + i * 0.6f * r, cx + sw * 0.85f,
                   shoulder + 0.7f * r + i * 0.6f * r, 0.14f * r, Solid(Shade(l.Clothes, 1.2f)), 0.8f);
    if (l.Outfit == Outfit::Apron) {
        // Runs from cy + 2.05 r to cy + 5.65 r, so the apron hangs well below the hips and over
        // the legs, which are already drawn.
        c.RoundRect(cx - 0.62f * r, shoulder + 0.6f * r, 1.24f * r, 3.6f * r, 0.2f * r, Solid(Hex(0xf7f1e6)));
        c.RoundRect(cx - 0.3f * r, shoulder + 2.2f * r, 0.6f * r, 0.45f * r, 0.08f * r, Solid(Hex(0xe6dccb)));
    }
    if (l.Outfit == Outfit::Coat)
        for (int i = 0; i < 3; ++i)
            c.Circle(cx + 0.12f * r, shoulder + 1.2f * r + i * 0.7f * r, 0.06f * r, Solid(Shade(l.Clothes, 0.6f)));
    if (l.Outfit == Outfit::Suit)
        c.Line(cx, shoulder + 0.9f * r, cx, hip, 0.03f * r, Solid(Shade(l.Clothes, 0.6f)));
    if (l.Outfit == Outfit::Harness) {
        c.RoundRect(cx - 0.8f * r, hip - 0.35f * r, 1.6f * r, 0.28f * r, 0.1f * r, Solid(l.Accent));
        for (int s = -1; s <= 1; s += 2)
            c.Line(cx + s * 0.1f * r, hip - 0.1f * r, cx + s * 0.62f * r, hip + 0.5f * r, 0.14f * r, Solid(l.Accent));
        c.Ring(cx, hip + 0.05f * r, 0.14f * r, 0.05f * r, Solid(Hex(0xc9ced6)));
        c.Arc(cx + 0.1f * r, hip + 0.9f * r, 0.7f * r, PI * 1.4f, PI * 2.4f, 0.08f * r, Solid(Hex(0xe8b04a)));
    }
    Neckline(c, l, cx, shoulder - 0.05f * r, r);
    if (l.Extra == Extra::Scarf) {
        c.RoundRect(cx - 0.7f * r, cy + 1.05f * r, 1.4f * r, 0.38f * r, 0.18f * r, Solid(l.Accent));
        c.RoundRect(cx + 0.15f * r, cy + 1.25f * r, 0.3f * r, 1.3f * r, 0.1f * r, Solid(Shade(l.Accent, 0.88f)));
    }
    // Arms: shoulder, elbow, hand for each side.
    struct Arm {
        float Ex, Ey, Hx, Hy;
    };
    // Returns the elbow and hand for side s, -1 for the left of the picture and 1 for the right. A
    // pose that does not concern this side falls through to the last return, a relaxed arm: with
    // Wave only the right arm is raised. For a narrow figure that hand lands at cx + 1.58 r, cy +
    // 0.55 r, beside the face.
    auto arm = [&](int s) -> Arm {
        float ax = cx + s * (sw - 0.12f * r);
        switch (pose) {
        case Pose::Wave:
            if (s == 1)
                return {ax + 0.6f * r, shoulder + 0.5f * r, ax + 0.8f * r, shoulder - 0.9f * r};
            break;
        case Pose::HandsUp:
            return {ax + s * 0.6f * r, shoulder + 0.3f * r, ax + s * 0.75f * r, shoulder - 1.1f * r};
        case Pose::Hips:
            // The hand is measured from cx, not from the shoulder, because 0.72 r is where the
            // torso's lower edge ends on most outfits.
            return {ax + s * 0.6f * r, shoulder + 1.4f * r, cx + s * 0.72f * r, hip - 0.35f * r};
        case Pose::Holding:
            return {ax + s * 0.12f * r, shoulder + 1.45f * r, cx + s * 0.28f * r, shoulder + 1.75f * r};
        default:
            break;
        }
        return {ax + s * 0.2f * r, shoulder + 1.4f * r, ax + s * 0.18f * r, hip - 0.05f * r};
    };
    Paint sleeve = Solid(Shade(l.Clothes, 0.95f));
    for (int s = -1; s <= 1; s += 2) {
        Arm a = arm(s);
        // The same ax as inside the lambda; if the two drift apart, elbows and hands no longer
        // line up with the shoulder.
        float ax = cx + s * (sw - 0.12f * r), ay = shoulder + 0.3f * r;
        c.Line(ax, ay, a.Ex, a.Ey, 0.36f * r, sleeve);
        c.Line(a.Ex, a.Ey, a.Hx, a.Hy, 0.32f * r, sleeve);
        c.Circle(a.Hx, a.Hy, 0.19f * r, Solid(l.Skin));
    }
    // Drawn after the arms, so the box covers the inner part of both hands and they seem to grip
    // its sides. It spans 0.3 r to either side, and the hands are centred at 0.28 r.
    if (pose == Pose::Holding)
        c.RoundRect(cx - 0.3f * r, shoulder + 1.35f * r, 0.6f * r, 0.55f * r, 0.1f * r, Solid(l.Accent));
    Head(c, l, cx, cy, r, face);
}

// Fills the whole canvas, so it has to run before any figure. One generator feeds the soft circles
// and then the motif, which means that adding or removing a draw shifts the random values after
// it.
void DrawCardBackground(Canvas& c, const Look& l, Motif motif, uint32_t seed) {
    float w = float(c.Width()), h = float(c.Height());
    c.Flood(Linear(0, 0, w * 0.3f, h, l.BgTop, l.BgBottom));
    Rng rng(seed);
    for (int i = 0; i < 9; ++i) {
        // The values are drawn in the order x, y, radius, then opacity in the call. Nine circles
        // use 36 numbers before the motif starts, so for one seed and canvas size the circles stay
        // put whichever motif is chosen.
        float x = rng.Range(0, w), y = rng.Range(0, h * 0.8f), rr = rng.Range(w * 0.05f, w * 0.16f);
        c.Circle(x, y, rr, Solid(Shade(l.BgTop, 1.5f)), rng.Range(0.08f, 0.2f));
    }
    Paint mark = Solid(Color{1, 1, 1, 1});
    switch (motif) {
    case Motif::Stars:
        for (int i = 0; i < 26; ++i) {
            float x = rng.Range(0, w), y = rng.Range(0, h * 0.6f), s = rng.Range(2.0f, 7.0f);
            // Four points with no rotation put the tips right, down, left and up. The inner radius
            // is a quarter of the outer one, which makes a thin sparkle.
            c.Polygon(StarPoints(x, y, s * 1.8f, s * 0.45f, 4, 0), mark, rng.Range(0.4f, 0.9f));
        }
        break;
    case Motif::Peaks:
        c.Polygon({0, h * 0.7f, w * 0.25f, h * 0.42f, w * 0.42f, h * 0.58f, w * 0.62f, h * 0.36f, w * 0.85f, h * 0.6f,
                   w, h * 0.5f, w, h, 0, h},
                  Solid(Shade(l.BgBottom, 0.85f)), 0.55f);
        break;
    case Motif::Buns:
        for (int i = 0; i < 14; ++i) {
            float x = rng.Range(0, w), y = rng.Range(0, h * 0.7f), s = rng.Range(8.0f, 18.0f);
            c.Ellipse(x, y, s * 1.3f, s, mark, 0.25f);
            c.Arc(x, y + s * 0.2f, s * 0.8f, PI * 1.2f, PI * 1.8f, 2.5f, Solid(Shade(l.BgBottom, 0.8f)), 0.3f);
        }
        break;
    case Motif::Notes:
        for (int i = 0; i < 12; ++i) {
            float x = rng.Range(0, w), y = rng.Range(h * 0.05f, h * 0.6f), s = rng.Range(10.0f, 18.0f);
            c.Ellipse(x, y, s * 0.75f, s * 0.55f, mark, 0.5f);
            // The stem rises from the right side of the note's head, and the next line hangs the
            // flag from the stem's top.
            c.Line(x + s * 0.65f, y, x + s * 0.65f, y - s * 2.6f, 3, mark, 0.5f);
            c.Line(x + s * 0.65f, y - s * 2.6f, x + s * 1.5f, y - s * 2.0f, 3, mark, 0.5f);
        }
        break;
    case Motif::Waves:
        for (int i = 0; i < 6; ++i) {
            std::vector<float> pts;
            float y0 = h * (0.1f + 0.1f * i);
            for (int k = 0; k <= 40; ++k) {
                pts.push_back(w * k / 40.0f);
                // Adding i to the angle shifts the wave from line to line, so the six lines do not
                // run in parallel.
                pts.push_back(y0 + 8 * std::sin(k * 0.6f + i));
            }
            c.Polyline(pts, 3, mark, 0.25f);
        }
        break;
    case Motif::Radio:
        for (int i = 1; i <= 6; ++i)
            c.Arc(w * 0.82f, h * 0.14f, i * w * 0.07f, PI * 0.55f, PI * 1.2f, 4, mark, 0.35f);
        c.Circle(w * 0.82f, h * 0.14f, 8, mark, 0.6f);
        break;
    case Motif::MapLines: {
        std::vector<float> path;
        for (int k = 0; k <= 30; ++k) {
            path.push_back(w * (0.05f + 0.9f * k / 30.0f));
            path.push_back(h * (0.15f + 0.08f * std::sin(k * 0.5f)) + k * 2.0f);
        }
        // Steps over two points at a time and joins only the pair, which turns the path into
        // dashes: points 0 to 1, then 2 to 3. The 31 points give 15 dashes, and the bound keeps
        // path[i + 3] inside the vector.
        for (size_t i = 0; i + 3 < path.size(); i += 4)
            c.Line(path[i], path[i + 1], path[i + 2], path[i + 3], 4, mark, 0.45f);
        c.Line(w * 0.88f, h * 0.2f, w * 0.94f, h * 0.26f, 5, mark, 0.6f);
        c.Line(w * 0.94f, h * 0.2f, w * 0.88f, h * 0.26f, 5, mark, 0.6f);
        break;
    }
    case Motif::Dots:
        for (int i = 0; i < 40; ++i)
            c.Circle(rng.Range(0, w), rng.Range(0, h * 0.7f), rng.Range(2.0f, 5.0f), mark, 0.35f);
        break;
    }
}

// Draws the portrait card: background, bust, bottom fade and a name tag. The head spans y 206 to
// 430, and the body runs off the lower edge at 640.
Canvas CardAvatar(const Look& look, Motif motif, const std::string& firstName, uint32_t seed) {
    Canvas c(512, 640);
    DrawCardBackground(c, look, motif, seed);
    DrawBust(c, look, 256, 318, 112, Face::Smile);
    // A soft fade at the bottom so the card's own caption reads well over the picture.
    c.Fill(
        {0, 470, 512, 640}, [](float, float) { return -10.0f; },
        Linear(0, 470, 0, 640, Color{0, 0, 0, 0}, Color{0.1f, 0.05f, 0.1f, 0.35f}));
    // Measured with the same size and weight as the Text call below; if they differ, the tag no
    // longer fits. The 36 extra pixels are 18 on each side, so the text starts at 24 + 18 = 42.
    // The radius of 22 is half the height and gives round ends.
    float tw = c.TextWidth(firstName, 26, true);
    c.RoundRect(24, 24, tw + 36, 44, 22, Solid(Shade(look.Accent, 0.9f).withAlpha(0.85f)));
    c.Text(firstName, 42, 31, 26, Hex(0xffffff), 0, true);
    return c;
}

// Draws at 512 by 512 whatever size is asked for, then resamples the whole picture. Some motif
// details have fixed pixel sizes, so drawing directly at a small size would make them too large.
// No name or fade is added.
Canvas SquareAvatar(const Look& look, Motif motif, int size, uint32_t seed) {
    Canvas c(512, 512);
    DrawCardBackground(c, look, motif, seed);
    DrawBust(c, look, 256, 236, 128, Face::Smile);
    return c.Crop(0, 0, 512, 512, size, size);
}

} // namespace ContentImages

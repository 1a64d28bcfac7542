/*
 * Paints anti-aliased shapes, text and other canvases into a float RGBA buffer and writes it out
 * as a PNG. A shape method describes itself as a signed distance function and hands it to Fill,
 * which turns distance into coverage for each pixel and lets Blend composite the paint. Text takes
 * its coverage from rendered glyphs instead, and Blit composites whole canvases. Colours in the
 * buffer are premultiplied by alpha from Blend onwards, and SavePng alone divides it out again.
 * Opened fonts are shared by all canvases until ShutdownText closes them.
 */
#include "tools/content/images/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

namespace ContentImages {

namespace {

float Clamp01(float v) {
    return std::min(1.0f, std::max(0.0f, v));
}

// Serif without bold selects the italic face; there is no upright regular serif here. The paths
// are absolute, so these fonts must be installed on the machine.
const char* FontPath(bool bold, bool serif) {
    if (serif)
        return bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"
                    : "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Italic.ttf";
    return bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::map<std::tuple<int, bool, bool>, TTF_Font*>& Fonts() {
    static std::map<std::tuple<int, bool, bool>, TTF_Font*> fonts;
    return fonts;
}

// Returns a font owned by the cache, which callers must not close, or null on failure. A failed
// TTF_Init is not remembered and is tried again on the next call.
TTF_Font* GetFont(int size, bool bold, bool serif) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        std::fprintf(stderr, "TTF_Init failed: %s\n", TTF_GetError());
        return nullptr;
    }
    auto key = std::make_tuple(size, bold, serif);
    auto& fonts = Fonts();
    auto it = fonts.find(key);
    if (it != fonts.end())
        return it->second;
    TTF_Font* font = TTF_OpenFont(FontPath(bold, serif), size);
    if (!font)
        std::fprintf(stderr, "cannot open font %s: %s\n", FontPath(bold, serif), TTF_GetError());
    // A failed open is stored as null too, so the error is printed once per key and the file is
    // not tried again until the cache is cleared.
    fonts[key] = font;
    return font;
}

float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    float vx = bx - ax, vy = by - ay;
    float wx = px - ax, wy = py - ay;
    float len2 = vx * vx + vy * vy;
    // Clamping t to the segment makes points past an end measure to that end, which gives lines
    // round caps. For (13, 4) and a segment from (0, 0) to (10, 0), t is 1.3, clamped to 1, and
    // the distance is 5. A segment of zero length counts as a point.
    float t = len2 > 0 ? Clamp01((wx * vx + wy * vy) / len2) : 0.0f;
    float dx = wx - t * vx, dy = wy - t * vy;
    return std::sqrt(dx * dx + dy * dy);
}

// Takes a flat x, y, x, y list. An empty list would give an inverted box, so callers reject short
// lists first.
Box PointsBox(const std::vector<float>& xy, float pad) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (size_t i = 0; i + 1 < xy.size(); i += 2) {
        b.X0 = std::min(b.X0, xy[i]);
        b.X1 = std::max(b.X1, xy[i]);
        b.Y0 = std::min(b.Y0, xy[i + 1]);
        b.Y1 = std::max(b.Y1, xy[i + 1]);
    }
    return {b.X0 - pad, b.Y0 - pad, b.X1 + pad, b.Y1 + pad};
}

} // namespace

// Reads 0xRRGGBB: 0xFF8000 gives red 1, green 128/255 and blue 0. Bits above the low 24 are
// ignored, as alpha is passed separately.
Color Hex(uint32_t rgb, float alpha) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

Color Mix(const Color& a, const Color& b, float t) {
    t = Clamp01(t);
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

// Up to 1, k darkens by scaling; above 1 it mixes towards white, so 1.5 goes halfway and 2 or more
// is white. The white carries the colour's own alpha, which keeps the alpha unchanged.
Color Shade(const Color& c, float k) {
    if (k <= 1.0f)
        return {c.R * k, c.G * k, c.B * k, c.A};
    float t = std::min(1.0f, k - 1.0f);
    return Mix(c, Color{1, 1, 1, c.A}, t);
}

Paint Solid(Color c) {
    return [c](float, float) { return c; };
}

Paint Linear(float x0, float y0, float x1, float y1, Color c0, Color c1) {
    float dx = x1 - x0, dy = y1 - y0;
    // The lower limit avoids dividing by zero when both points coincide; the projection is then 0
    // and the paint is c0 everywhere.
    float len2 = std::max(1e-6f, dx * dx + dy * dy);
    return [=](float x, float y) { return Mix(c0, c1, ((x - x0) * dx + (y - y0) * dy) / len2); };
}

// The colour reaches outer at radius and stays there beyond it, because Mix clamps. The radius
// must not be zero.
Paint Radial(float cx, float cy, float radius, Color inner, Color outer) {
    return [=](float x, float y) {
        float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
        return Mix(inner, outer, d / radius);
    };
}

Canvas::Canvas(int width, int height) : _width(width), _height(height), _px(size_t(width) * height, Px{0, 0, 0, 0}) {}

// Source-over with a straight-alpha colour, which is premultiplied here: red at alpha 0.5 over an
// empty pixel stores R 0.5 and A 0.5. Coordinates are not checked, so callers must clip to the
// canvas.
void Canvas::Blend(int x, int y, const Color& c, float coverage) {
    float a = Clamp01(c.A * coverage);
    if (a <= 0.0f)
        return;
    Px& p = _px[size_t(y) * _width + x];
    p.R = c.R * a + p.R * (1 - a);
    p.G = c.G * a + p.G * (1 - a);
    p.B = c.B * a + p.B * (1 - a);
    p.A = a + p.A * (1 - a);
}

// The distance function must be negative inside and measured in pixels. The bounds must enclose
// the shape, since pixels beyond them are not visited.
void Canvas::Fill(const Box& bounds, const Sdf& sdf, const Paint& paint, float opacity) {
    // One extra pixel on each side leaves room for the soft edge, and the clamp meets Blend's need
    // for valid coordinates.
    int x0 = std::max(0, int(std::floor(bounds.X0)) - 1), x1 = std::min(_width - 1, int(std::ceil(bounds.X1)) + 1);
    int y0 = std::max(0, int(std::floor(bounds.Y0)) - 1), y1 = std::min(_height - 1, int(std::ceil(bounds.Y1)) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            // Sampled at the pixel centre, a distance of 0 gives half coverage, -0.5 or less gives
            // full and 0.5 or more gives none, so edges fade over one pixel.
            float cov = Clamp01(0.5f - sdf(px, py));
            if (cov > 0.0f)
                Blend(x, y, paint(px, py), cov * opacity);
        }
    }
}

// The constant -10 means full coverage everywhere. It still blends, so a translucent paint lets
// earlier content show through.
void Canvas::Flood(const Paint& paint) {
    Fill(
        {0, 0, float(_width), float(_height)}, [](float, float) { return -10.0f; }, paint);
}

void Canvas::Circle(float cx, float cy, float r, const Paint& paint, float opacity) {
    Fill(
        {cx - r, cy - r, cx + r, cy + r},
        [=](float x, float y) { return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - r; }, paint, opacity);
}

void Canvas::Ellipse(float cx, float cy, float rx, float ry, const Paint& paint, float opacity) {
    // Scaling the normalised distance by the smaller radius approximates pixels: it is exact for a
    // circle and along the short axis, and softer along the long one. Both radii must be non-zero.
    float m = std::min(rx, ry);
    Fill(
        {cx - rx, cy - ry, cx + rx, cy + ry},
        [=](float x, float y) {
            float nx = (x - cx) / rx, ny = (y - cy) / ry;
            return (std::sqrt(nx * nx + ny * ny) - 1.0f) * m;
        },
        paint, opacity);
}

void Canvas::RoundRect(float x, float y, float w, float h, float radius, const Paint& paint, float opacity) {
    float cx = x + w / 2, cy = y + h / 2, hx = w / 2, hy = h / 2;
    // Limits the radius to half the shorter side: a 100 x 40 box asked for 50 gets 20 and becomes
    // a pill.
    radius = std::min(radius, std::min(hx, hy));
    Fill(
        {x, y, x + w, y + h},
        [=](float px, float py) {
            // Taking absolute values folds the four corners into one, measured from the inner box
            // that remains after shrinking by the radius.
            float qx = std::fabs(px - cx) - hx + radius, qy = std::fabs(py - cy) - hy + radius;
            float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
            // The root handles points beyond the inner box, the min term those within it. At the
            // middle of the pill's right end, qx is 20 and qy is 0, so the result is 20 + 0 - 20 =
            // 0, on the edge.
            return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
        },
        paint, opacity);
}

void Canvas::Line(float x0, float y0, float x1, float y1, float width, const Paint& paint, float opacity) {
    float h = width / 2;
    Fill(
        {std::min(x0, x1) - h, std::min(y0, y1) - h, std::max(x0, x1) + h, std::max(y0, y1) + h},
        [=](float x, float y) { return SegmentDistance(x, y, x0, y0, x1, y1) - h; }, paint, opacity);
}

void Canvas::Ring(float cx, float cy, float r, float width, const Paint& paint, float opacity) {
    // The band is centred on r: radius 50 and width 10 cover 45 to 55.
    float h = width / 2;
    Fill(
        {cx - r - h, cy - r - h, cx + r + h, cy + r + h},
        [=](float x, float y) { return std::fabs(std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - r) - h; },
        paint, opacity);
}

void Canvas::Polygon(const std::vector<float>& xy, const Paint& paint, float opacity) {
    size_t n = xy.size() / 2;
    if (n < 3)
        return;
    Fill(
        PointsBox(xy, 1),
        [&xy, n](float x, float y) {
            float d = 1e9f;
            bool inside = false;
            // Starting j at the last point closes the outline, so the first point need not be
            // repeated.
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                float xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
                d = std::min(d, SegmentDistance(x, y, xi, yi, xj, yj));
                // Counts crossings of a ray to the right, so overlapping parts follow the even-odd
                // rule and can form holes. The first condition also rules out horizontal edges,
                // which would divide by zero.
                if (((yi > y) != (yj > y)) && (x < (xj - xi) * (y - yi) / (yj - yi) + xi))
                    inside = !inside;
            }
            return inside ? -d : d;
        },
        paint, opacity);
}

void Canvas::Polyline(const std::vector<float>& xy, float width, const Paint& paint, float opacity) {
    size_t n = xy.size() / 2;
    if (n < 2)
        return;
    float h = width / 2;
    Fill(
        PointsBox(xy, h + 1),
        [&xy, n, h](float x, float y) {
            float d = 1e9f;
            // Takes the nearest segment and blends once per pixel, so a translucent line does not
            // darken at its joints. The path is left open.
            for (size_t i = 0; i + 1 < n; ++i)
                d = std::min(d, SegmentDistance(x, y, xy[2 * i], xy[2 * i + 1], xy[2 * i + 2], xy[2 * i + 3]));
            return d - h;
        },
        paint, opacity);
}

void Canvas::Arc(float cx, float cy, float r, float a0, float a1, float width, const Paint& paint, float opacity) {
    std::vector<float> pts;
    // Aims at chords of about 4 pixels with at least 8 steps: a quarter turn at radius 100 is 157
    // / 4, so 39 steps. Angles are in radians and grow clockwise on screen, since y points down.
    int steps = std::max(8, int(std::fabs(a1 - a0) * r / 4));
    for (int i = 0; i <= steps; ++i) {
        float a = a0 + (a1 - a0) * i / steps;
        pts.push_back(cx + r * std::cos(a));
        pts.push_back(cy + r * std::sin(a));
    }
    Polyline(pts, width, paint, opacity);
}

// Rounds the size as Text does, so the two agree on width. Returns 0 when the font or the
// measuring fails.
float Canvas::TextWidth(const std::string& text, float size, bool bold, bool serif) {
    TTF_Font* font = GetFont(int(std::lround(size)), bold, serif);
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0)
        return 0;
    return float(w);
}

// The y is the top of the rendered text, not its baseline. For align, 1 centres the text on x, 2
// ends it there, and other values start it there.
void Canvas::Text(const std::string& text, float x, float y, float size, Color color, int align, bool bold,
                  bool serif) {
    TTF_Font* font = GetFont(int(std::lround(size)), bold, serif);
    if (!font || text.empty())
        return;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered)
        return;
    // RGBA32 fixes the byte order, so the alpha is byte 3 on any machine. The glyphs are rendered
    // white because only this alpha is used; the colour comes in through Blend.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!s)
        return;
    int left = int(std::lround(x - (align == 1 ? s->w / 2.0f : align == 2 ? float(s->w) : 0.0f)));
    int top = int(std::lround(y));
    SDL_LockSurface(s);
    for (int j = 0; j < s->h; ++j) {
        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + j * s->pitch;
        for (int i = 0; i < s->w; ++i) {
            int px = left + i, py = top + j;
            if (px < 0 || py < 0 || px >= _width || py >= _height)
                continue;
            float cov = row[4 * i + 3] / 255.0f;
            if (cov > 0)
                Blend(px, py, color, cov);
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
}

// Picks a pixel without interpolation. Positions outside the canvas repeat the border pixel.
Canvas::Px Canvas::Sample(float x, float y) const {
    int ix = std::clamp(int(x), 0, _width - 1), iy = std::clamp(int(y), 0, _height - 1);
    return _px[size_t(iy) * _width + ix];
}

Canvas Canvas::Crop(float x, float y, float w, float h, int outWidth, int outHeight) const {
    Canvas out(outWidth, outHeight);
    // Average a small grid of samples per output pixel: enough for the 2x to 5x shrinks the generator uses.
    const int grid = 4;
    for (int j = 0; j < outHeight; ++j) {
        for (int i = 0; i < outWidth; ++i) {
            Px acc{0, 0, 0, 0};
            for (int sy = 0; sy < grid; ++sy) {
                for (int sx = 0; sx < grid; ++sx) {
                    // Spreads the samples evenly over the output pixel's source area: shrinking
                    // 100 to 50, the first pixel samples at 0.25, 0.75, 1.25 and 1.75. Averaging
                    // premultiplied values keeps transparent pixels from tinting edges.
                    float fx = x + (i + (sx + 0.5f) / grid) * w / outWidth;
                    float fy = y + (j + (sy + 0.5f) / grid) * h / outHeight;
                    Px p = Sample(fx, fy);
                    acc.R += p.R, acc.G += p.G, acc.B += p.B, acc.A += p.A;
                }
            }
            float k = 1.0f / (grid * grid);
            out._px[size_t(j) * outWidth + i] = Px{acc.R * k, acc.G * k, acc.B * k, acc.A * k};
        }
    }
    return out;
}

// Averages full blocks of factor x factor pixels. The size rounds down, so a width of 101 halved
// gives 50 and the last column is dropped. The factor must be at least 1.
Canvas Canvas::Downsample(int factor) const {
    Canvas out(_width / factor, _height / factor);
    for (int j = 0; j < out._height; ++j) {
        for (int i = 0; i < out._width; ++i) {
            Px acc{0, 0, 0, 0};
            for (int sy = 0; sy < factor; ++sy) {
                for (int sx = 0; sx < factor; ++sx) {
                    const Px& p = _px[size_t(j * factor + sy) * _width + (i * factor + sx)];
                    acc.R += p.R, acc.G += p.G, acc.B += p.B, acc.A += p.A;
                }
            }
            float k = 1.0f / (factor * factor);
            out._px[size_t(j) * out._width + i] = Px{acc.R * k, acc.G * k, acc.B * k, acc.A * k};
        }
    }
    return out;
}

void Canvas::Blit(const Canvas& source, float x, float y, float scale, float opacity) {
    // This is a copy even at scale 1, so drawing a canvas onto itself reads unchanged pixels.
    // Scaled sizes are kept to at least one pixel.
    Canvas scaled =
        scale == 1.0f ? source
                      : source.Crop(0, 0, float(source._width), float(source._height),
                                    std::max(1, int(source._width * scale)), std::max(1, int(source._height * scale)));
    int left = int(std::lround(x)), top = int(std::lround(y));
    for (int j = 0; j < scaled._height; ++j) {
        for (int i = 0; i < scaled._width; ++i) {
            int px = left + i, py = top + j;
            if (px < 0 || py < 0 || px >= _width || py >= _height)
                continue;
            const Px& s = scaled._px[size_t(j) * scaled._width + i];
            if (s.A <= 0)
                continue;
            Px& d = _px[size_t(py) * _width + px];
            float a = s.A * opacity;
            // The source is already premultiplied, so its colour is scaled by opacity alone; going
            // through Blend would apply the alpha twice.
            d.R = s.R * opacity + d.R * (1 - a);
            d.G = s.G * opacity + d.G * (1 - a);
            d.B = s.B * opacity + d.B * (1 - a);
            d.A = a + d.A * (1 - a);
        }
    }
}

bool Canvas::SavePng(const std::string& path) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        std::fprintf(stderr, "cannot create surface: %s\n", SDL_GetError());
        return false;
    }
    SDL_LockSurface(s);
    for (int j = 0; j < _height; ++j) {
        uint8_t* row = static_cast<uint8_t*>(s->pixels) + j * s->pitch;
        for (int i = 0; i < _width; ++i) {
            const Px& p = _px[size_t(j) * _width + i];
            float a = Clamp01(p.A);
            // PNG stores straight alpha, so the colour is divided by it: R 0.5 at A 0.5 is written
            // as 255 with alpha 128.
            float inv = a > 0 ? 1.0f / a : 0.0f;
            row[4 * i + 0] = uint8_t(std::lround(Clamp01(p.R * inv) * 255));
            row[4 * i + 1] = uint8_t(std::lround(Clamp01(p.G * inv) * 255));
            row[4 * i + 2] = uint8_t(std::lround(Clamp01(p.B * inv) * 255));
            row[4 * i + 3] = uint8_t(std::lround(a * 255));
            // A faint alpha can round to 0; clearing the colour then makes all invisible pixels
            // identical.
            if (row[4 * i + 3] == 0)
                row[4 * i + 0] = row[4 * i + 1] = row[4 * i + 2] = 0;
        }
    }
    SDL_UnlockSurface(s);
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok)
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

// Fonts must be closed before TTF_Quit. Clearing the map keeps a later GetFont from returning a
// closed font; it starts SDL_ttf again instead.
void ShutdownText() {
    for (auto& [key, font] : Fonts())
        if (font)
            TTF_CloseFont(font);
    Fonts().clear();
    if (TTF_WasInit())
        TTF_Quit();
}

} // namespace ContentImages

#pragma once

// A small software canvas for the content image generator: premultiplied float RGBA pixels, anti-aliased
// shapes given as signed distance functions, paints that vary over the canvas, text through SDL_ttf and
// PNG output through SDL_image. Everything is deterministic: the same calls give the same bytes.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ContentImages {

// Straight (not premultiplied) colour with channels in 0..1.
struct Color {
    float R = 0, G = 0, B = 0, A = 1;
    Color withAlpha(float alpha) const { return {R, G, B, alpha}; }
};

Color Hex(uint32_t rgb, float alpha = 1.0f);        // 0xRRGGBB
Color Mix(const Color& a, const Color& b, float t); // linear blend, t in 0..1
Color Shade(const Color& c, float k);               // k < 1 darkens, k > 1 lightens towards white

using Paint = std::function<Color(float x, float y)>;
using Sdf = std::function<float(float x, float y)>; // negative inside, in pixels

Paint Solid(Color c);
Paint Linear(float x0, float y0, float x1, float y1, Color c0, Color c1);
Paint Radial(float cx, float cy, float radius, Color inner, Color outer);

struct Box {
    float X0, Y0, X1, Y1;
};

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }

    // Fills the region where sdf < 0 (with a one-pixel soft edge) inside the box with the paint.
    void Fill(const Box& bounds, const Sdf& sdf, const Paint& paint, float opacity = 1.0f);
    // Fills the whole canvas with the paint.
    void Flood(const Paint& paint);

    void Circle(float cx, float cy, float r, const Paint& paint, float opacity = 1.0f);
    void Ellipse(float cx, float cy, float rx, float ry, const Paint& paint, float opacity = 1.0f);
    void RoundRect(float x, float y, float w, float h, float radius, const Paint& paint, float opacity = 1.0f);
    void Line(float x0, float y0, float x1, float y1, float width, const Paint& paint, float opacity = 1.0f);
    void Ring(float cx, float cy, float r, float width, const Paint& paint, float opacity = 1.0f);
    void Polygon(const std::vector<float>& xy, const Paint& paint, float opacity = 1.0f);
    // A stroked open polyline of points (x0, y0, x1, y1, ...).
    void Polyline(const std::vector<float>& xy, float width, const Paint& paint, float opacity = 1.0f);
    // Arc of a circle from angle a0 to a1 (radians, 0 = right, clockwise on screen), stroked.
    void Arc(float cx, float cy, float r, float a0, float a1, float width, const Paint& paint, float opacity = 1.0f);

    // Text with its left edge (align 0), centre (align 1) or right edge (align 2) at x, its top at y.
    void Text(const std::string& text, float x, float y, float size, Color color, int align = 0, bool bold = false,
              bool serif = false);
    // Width in pixels of the text as Text would draw it.
    float TextWidth(const std::string& text, float size, bool bold = false, bool serif = false);

    // Draws another canvas onto this one at (x, y), scaled by the factor (box filter when shrinking).
    void Blit(const Canvas& source, float x, float y, float scale = 1.0f, float opacity = 1.0f);
    // A copy shrunk by an integer factor with a box filter (used to draw big and store small).
    Canvas Downsample(int factor) const;
    // A copy of the region, resampled to the given size.
    Canvas Crop(float x, float y, float w, float h, int outWidth, int outHeight) const;

    // Writes an 8-bit RGBA PNG; returns false (and prints why) on failure.
    bool SavePng(const std::string& path) const;

private:
    struct Px {
        float R, G, B, A; // premultiplied
    };
    void Blend(int x, int y, const Color& c, float coverage);
    Px Sample(float x, float y) const;

    int _width;
    int _height;
    std::vector<Px> _px;
};

// Deterministic pseudo-random numbers (xorshift), one generator per drawing so that adding a picture never
// changes another.
class Rng {
public:
    explicit Rng(uint32_t seed) : _s(seed * 2654435761u + 0x9e3779b9u) { Next(); }
    uint32_t Next() {
        _s ^= _s << 13;
        _s ^= _s >> 17;
        _s ^= _s << 5;
        return _s;
    }
    float Uniform() { return (Next() >> 8) / 16777216.0f; } // 0..1
    float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }

private:
    uint32_t _s;
};

// Closes the fonts; call once before exit.
void ShutdownText();

} // namespace ContentImages

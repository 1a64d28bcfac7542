/*
 * Builds convex outlines as point lists and cuts them into smaller convex pieces, keeping no state
 * between calls. RoundedRect traces a closed outline, Fill trims such an outline with
 * ClipHalfPlane to show part of it, and Slabs slices a convex polygon at the heights of its
 * points. The cuts rely on convexity: a straight line then crosses the boundary at most twice, and
 * a level line meets the shape in a single span. Points keep their order through a clip, so the
 * winding of the input is the winding of the result.
 */
#include "platform/desktop/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

namespace Desktop {

namespace {

constexpr float PI = 3.14159265358979f;

float Dot(Ui::Vector2 a, Ui::Vector2 b) {
    return a.X * b.X + a.Y * b.Y;
}

} // namespace

ShapeBuilder::Polygon ShapeBuilder::RoundedRect(const Ui::Rect& rect, const Ui::CornerRadii& radii, int segments,
                                                float inset) {
    // At least one segment, since the corner angles are divided by this number.
    segments = std::max(1, segments);
    const float x0 = rect.X + inset;
    const float y0 = rect.Y + inset;
    const float x1 = rect.X + rect.Width - inset;
    const float y1 = rect.Y + rect.Height - inset;
    // Measured after the inset. An inset past the middle makes the sides negative, and the outer
    // max then gives 0, so clamp below still gets ordered bounds. A 100 by 40 rectangle with inset
    // 2 has limit 18: radius 30 becomes 28 and then 18, radius 1 becomes 0.
    const float limit = std::max(0.0f, std::min(x1 - x0, y1 - y0) * 0.5f);
    auto radius = [&](float r) { return std::clamp(r - inset, 0.0f, limit); };

    struct Corner {
        Ui::Vector2 Centre;
        float Radius;
        float StartAngle; // radians, counter-clockwise from +x
    };
    const float tl = radius(radii.TopLeft), bl = radius(radii.BottomLeft);
    const float br = radius(radii.BottomRight), tr = radius(radii.TopRight);
    // Counter-clockwise: top-left, bottom-left, bottom-right, top-right.
    const Corner corners[4] = {{{x0 + tl, y1 - tl}, tl, PI * 0.5f},
                               {{x0 + bl, y0 + bl}, bl, PI},
                               {{x1 - br, y0 + br}, br, PI * 1.5f},
                               {{x1 - tr, y1 - tr}, tr, 0.0f}};
    Polygon polygon;
    polygon.reserve(static_cast<size_t>(4 * (segments + 1)));
    for (const Corner& corner : corners) {
        // Both ends of the quarter turn are included: with 2 segments the top-left corner gives
        // 90, 135 and 180 degrees. The straight sides need no points of their own, as they join
        // one corner's last point to the next corner's first.
        for (int i = 0; i <= segments; ++i) {
            const float angle = corner.StartAngle + PI * 0.5f * static_cast<float>(i) / static_cast<float>(segments);
            polygon.push_back(
                {corner.Centre.X + std::cos(angle) * corner.Radius, corner.Centre.Y + std::sin(angle) * corner.Radius});
        }
    }
    return polygon;
}

// Walks the edges once, writing each start point that lies inside and then the point where the
// edge crosses the line. An empty polygon skips the loop, so the modulo by count is not reached.
ShapeBuilder::Polygon ShapeBuilder::ClipHalfPlane(const Polygon& polygon, Ui::Vector2 normal, float limit) {
    Polygon result;
    const size_t count = polygon.size();
    for (size_t i = 0; i < count; ++i) {
        const Ui::Vector2 a = polygon[i];
        const Ui::Vector2 b = polygon[(i + 1) % count];
        const float da = Dot(normal, a) - limit;
        const float db = Dot(normal, b) - limit;
        if (da <= 0.0f) {
            result.push_back(a);
        }
        // Strict on both sides: a point exactly on the line is already kept as a start point and
        // must not come again as a crossing.
        if ((da < 0.0f && db > 0.0f) || (da > 0.0f && db < 0.0f)) {
            // The signs differ, so the divisor is not 0. With da = -2 and db = 6, t is 0.25, a
            // quarter of the way from a to b.
            const float t = da / (da - db);
            result.push_back({a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t});
        }
    }
    // Fewer than three points enclose no area; the empty polygon is what Fill tests for to drop a
    // piece.
    return result.size() >= 3 ? result : Polygon{};
}

std::vector<ShapeBuilder::Polygon> ShapeBuilder::Fill(const Polygon& shape, const Ui::Rect& rect,
                                                      Ui::Image::FillMethod method, float amount, bool clockwise) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    // Tested before the zero case, so method None shows the whole shape even with amount 0. A full
    // radial fill also stays one piece here.
    if (method == Ui::Image::FillMethod::None || amount >= 1.0f) {
        return {shape};
    }
    if (amount <= 0.0f) {
        return {};
    }
    std::vector<Polygon> pieces;
    auto keep = [&](Polygon piece) {
        if (!piece.empty()) {
            pieces.push_back(std::move(piece));
        }
    };
    switch (method) {
    case Ui::Image::FillMethod::Horizontal:
        // The limit comes from the rectangle, not the shape's own extent: X 10, width 200 and
        // amount 0.25 cut at x = 60.
        keep(ClipHalfPlane(shape, {1.0f, 0.0f}, rect.X + rect.Width * amount));
        break;
    case Ui::Image::FillMethod::Vertical:
        keep(ClipHalfPlane(shape, {0.0f, 1.0f}, rect.Y + rect.Height * amount));
        break;
    case Ui::Image::FillMethod::Radial360: {
        // Wedges of at most a quarter turn are convex, so each is the shape cut by two half-planes.
        const Ui::Vector2 centre = rect.Center();
        const float sweep = amount * 2.0f * PI;
        const float side = clockwise ? 1.0f : -1.0f;
        // Angle 0 points straight up; a quarter turn gives (1, 0) when clockwise and (-1, 0)
        // otherwise.
        auto direction = [&](float angle) { return Ui::Vector2{side * std::sin(angle), std::cos(angle)}; };
        // Amount 0.6 sweeps 216 degrees, or 2.4 quarters, so it takes 3 wedges of 72 degrees each.
        const int wedges = static_cast<int>(std::ceil(sweep / (PI * 0.5f)));
        for (int i = 0; i < wedges; ++i) {
            const float a0 = sweep * static_cast<float>(i) / static_cast<float>(wedges);
            const float a1 = sweep * static_cast<float>(i + 1) / static_cast<float>(wedges);
            const Ui::Vector2 d0 = direction(a0), d1 = direction(a1);
            // Clockwise: after d0 means cross(d0, p) <= 0 and before d1 means cross(d1, p) >= 0; mirrored
            // for counter-clockwise. cross(d, p) = dot((-d.y, d.x), p).
            const Ui::Vector2 n0{-d0.Y * side, d0.X * side};
            const Ui::Vector2 n1{d1.Y * side, -d1.X * side};
            // The dot product with the centre moves the cutting line from the origin to the
            // rectangle's centre.
            Polygon piece = ClipHalfPlane(shape, n0, Dot(n0, centre));
            if (!piece.empty()) {
                piece = ClipHalfPlane(piece, n1, Dot(n1, centre));
            }
            keep(std::move(piece));
        }
        break;
    }
    case Ui::Image::FillMethod::None:
        break;
    }
    return pieces;
}

std::vector<ShapeBuilder::Polygon> ShapeBuilder::Slabs(const Polygon& polygon) {
    std::vector<float> heights;
    heights.reserve(polygon.size());
    for (const Ui::Vector2 p : polygon) {
        heights.push_back(p.Y);
    }
    std::sort(heights.begin(), heights.end());
    // Points meant to be level can differ by rounding; merging them avoids slivers of almost no
    // height. The merge compares neighbours, so it needs the sort.
    heights.erase(
        std::unique(heights.begin(), heights.end(), [](float a, float b) { return std::fabs(a - b) < 1e-4f; }),
        heights.end());
    // The span of the convex polygon at a height: the least and greatest x where its edges cross it.
    auto span = [&](float y, float& left, float& right) {
        // Starts inverted, so a height that meets no edge leaves right below left, which the loop
        // below skips.
        left = 1e30f;
        right = -1e30f;
        for (size_t i = 0, n = polygon.size(); i < n; ++i) {
            const Ui::Vector2 a = polygon[i], b = polygon[(i + 1) % n];
            const float low = std::min(a.Y, b.Y), high = std::max(a.Y, b.Y);
            // The tolerance matches the merge above, as a merged height may lie just outside an
            // edge that ends there.
            if (y < low - 1e-4f || y > high + 1e-4f) {
                continue;
            }
            // A level edge counts with both ends, because dividing by its height difference would
            // be meaningless.
            float xs[2] = {a.X, b.X};
            int count = 2;
            if (high - low > 1e-6f) {
                const float t = std::clamp((y - a.Y) / (b.Y - a.Y), 0.0f, 1.0f);
                xs[0] = a.X + (b.X - a.X) * t;
                count = 1;
            }
            for (int k = 0; k < count; ++k) {
                left = std::min(left, xs[k]);
                right = std::max(right, xs[k]);
            }
        }
    };
    std::vector<Polygon> slabs;
    // No point lies between neighbouring heights, so both sides are straight there and four
    // corners describe the slab. Heights 0, 10 and 30 give two slabs. Writing i + 1 on the left
    // keeps an empty list from wrapping below 0.
    for (size_t i = 0; i + 1 < heights.size(); ++i) {
        const float y0 = heights[i], y1 = heights[i + 1];
        float l0 = 0, r0 = 0, l1 = 0, r1 = 0;
        span(y0, l0, r0);
        span(y1, l1, r1);
        if (r0 < l0 || r1 < l1) {
            continue;
        }
        // At a pointed top or bottom two corners coincide and the quad is really a triangle.
        slabs.push_back({{l0, y0}, {r0, y0}, {r1, y1}, {l1, y1}});
    }
    return slabs;
}

// Sums the cross product of each edge's ends: the unit square from (0, 0) counter-clockwise gives
// 0 + 1 + 1 + 0 = 2.
float ShapeBuilder::SignedArea2(const Polygon& polygon) {
    float area = 0.0f;
    for (size_t i = 0, n = polygon.size(); i < n; ++i) {
        const Ui::Vector2 a = polygon[i], b = polygon[(i + 1) % n];
        area += a.X * b.Y - b.X * a.Y;
    }
    return area;
}

} // namespace Desktop

#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Vector2.h"

#include <vector>

namespace Desktop {

// The geometry of an Image, in the element's own space (canvas units, y up): the outline of its rectangle
// with rounded corners, the part that a fill amount shows, and the ring of an outline. Pure arithmetic;
// UiRenderer maps the points to pixels and colours them.
//
// Every shape is made of convex polygons (counter-clockwise), so the renderer can draw each as a fan.
class ShapeBuilder {
public:
    using Polygon = std::vector<Ui::Vector2>;

    // The rectangle with rounded corners, counter-clockwise from the top-left corner's upper end. Each
    // corner gets `segments` + 1 points, also when its radius is 0, so the polygon of an inset (an outline's
    // inner edge) has as many points as the outer one. Radii are clamped to half the shorter side; `inset`
    // shrinks the rectangle and the radii alike.
    static Polygon RoundedRect(const Ui::Rect& rect, const Ui::CornerRadii& radii, int segments, float inset = 0.0f);

    // The part of a convex polygon where dot(normal, p) <= limit.
    static Polygon ClipHalfPlane(const Polygon& polygon, Ui::Vector2 normal, float limit);

    // The part of the shape that a fill shows, as convex pieces: Horizontal fills from the left, Vertical
    // from the bottom, Radial360 from twelve o'clock around the rectangle's centre (clockwise or not).
    // Method None or an amount of 1 gives the whole shape; an amount of 0 gives nothing.
    static std::vector<Polygon> Fill(const Polygon& shape, const Ui::Rect& rect, Ui::Image::FillMethod method,
                                     float amount, bool clockwise);

    // A convex polygon cut into horizontal slabs between the heights of its points, each a convex quad
    // (counter-clockwise: lower-left, lower-right, upper-right, upper-left). A software rasteriser tests every
    // pixel of a triangle's bounding box, so slabs, whose boxes hug the shape, draw far faster than a fan
    // whose long thin triangles each span the whole shape.
    static std::vector<Polygon> Slabs(const Polygon& polygon);

    // Twice the signed area (positive when counter-clockwise).
    static float SignedArea2(const Polygon& polygon);
};

} // namespace Desktop

#pragma once

// Signed distance helpers (negative inside, in pixels) for shapes that Canvas has no method for: combine them
// with std::min (union), std::max (intersection) and std::max(a, -b) (a without b), then Canvas::Fill.

#include <algorithm>
#include <cmath>

namespace ContentImages {

inline float SdCircle(float x, float y, float cx, float cy, float r) {
    return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) - r;
}

inline float SdEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    float nx = (x - cx) / rx, ny = (y - cy) / ry;
    return (std::sqrt(nx * nx + ny * ny) - 1.0f) * std::min(rx, ry);
}

inline float SdBox(float x, float y, float cx, float cy, float hx, float hy, float r = 0) {
    float qx = std::fabs(x - cx) - hx + r, qy = std::fabs(y - cy) - hy + r;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

inline float SdSegment(float x, float y, float ax, float ay, float bx, float by, float halfWidth) {
    float vx = bx - ax, vy = by - ay, wx = x - ax, wy = y - ay;
    float len2 = vx * vx + vy * vy;
    float t = len2 > 0 ? std::clamp((wx * vx + wy * vy) / len2, 0.0f, 1.0f) : 0.0f;
    float dx = wx - t * vx, dy = wy - t * vy;
    return std::sqrt(dx * dx + dy * dy) - halfWidth;
}

// A heart centred at (cx, cy) about 2 * s wide.
inline float SdHeart(float x, float y, float cx, float cy, float s) {
    float l = SdCircle(x, y, cx - 0.5f * s, cy - 0.25f * s, 0.55f * s);
    float r = SdCircle(x, y, cx + 0.5f * s, cy - 0.25f * s, 0.55f * s);
    // The point: the region below the two lobes bounded by two slanted lines.
    float k = 0.70710678f;
    float left = ((x - cx) + (y - (cy + 0.8f * s))) * k;   // right of the left edge is negative
    float right = (-(x - cx) + (y - (cy + 0.8f * s))) * k; // left of the right edge is negative
    float v = std::max(std::max(left, right), (cy - 0.25f * s) - y);
    return std::min(std::min(l, r), v);
}

} // namespace ContentImages

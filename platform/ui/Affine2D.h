#pragma once

#include "platform/ui/Vector2.h"

#include <cmath>

namespace Ui {

// A 2D affine map p -> (a*x + c*y + tx, b*x + d*y + ty): the placement of an element in its parent or on
// its canvas (translation, rotation about the pivot, scale).
struct Affine2D {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Applies `inner` first, then this.
    constexpr Affine2D operator*(const Affine2D& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    constexpr float Determinant() const { return a * d - b * c; }
    // The inverse map; a degenerate map (an element scaled to 0) has none, and `ok` is set to false.
    Affine2D Inverse(bool& ok) const {
        const float det = Determinant();
        ok = std::fabs(det) > 1e-12f;
        if (!ok) {
            return {};
        }
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    static constexpr Affine2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    // Translate, then rotate by `degrees` counter-clockwise, then scale (applied to a point in that reverse order).
    static Affine2D TRS(Vector2 t, float degrees, Vector2 s) {
        const float rad = degrees * 3.14159265358979f / 180.0f;
        const float cs = std::cos(rad), sn = std::sin(rad);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
};

} // namespace Ui

#pragma once

#include "platform/ui/Vector2.h"

#include <cmath>

namespace Ui {

// A 2D affine map p -> (a*x + c*y + tx, b*x + d*y + ty): the placement of an element in its parent or on
// its canvas (translation, rotation about the pivot, scale).
struct Affine2D {
    float A = 1.0f, B = 0.0f, C = 0.0f, D = 1.0f, Tx = 0.0f, Ty = 0.0f;

    constexpr Vector2 Apply(Vector2 p) const { return {A * p.X + C * p.Y + Tx, B * p.X + D * p.Y + Ty}; }
    // Applies `inner` first, then this.
    constexpr Affine2D operator*(const Affine2D& inner) const {
        return {A * inner.A + C * inner.B, B * inner.A + D * inner.B,        A * inner.C + C * inner.D,
                B * inner.C + D * inner.D, A * inner.Tx + C * inner.Ty + Tx, B * inner.Tx + D * inner.Ty + Ty};
    }
    constexpr float Determinant() const { return A * D - B * C; }
    // The inverse map; a degenerate map (an element scaled to 0) has none, and `ok` is set to false.
    Affine2D Inverse(bool& ok) const {
        const float det = Determinant();
        ok = std::fabs(det) > 1e-12f;
        if (!ok) {
            return {};
        }
        const float ia = D / det, ib = -B / det, ic = -C / det, id = A / det;
        return {ia, ib, ic, id, -(ia * Tx + ic * Ty), -(ib * Tx + id * Ty)};
    }

    static constexpr Affine2D Translation(Vector2 t) { return {1, 0, 0, 1, t.X, t.Y}; }
    // Translate, then rotate by `degrees` counter-clockwise, then scale (applied to a point in that reverse order).
    static Affine2D TRS(Vector2 t, float degrees, Vector2 s) {
        const float rad = degrees * 3.14159265358979f / 180.0f;
        const float cs = std::cos(rad), sn = std::sin(rad);
        return {cs * s.X, sn * s.X, -sn * s.Y, cs * s.Y, t.X, t.Y};
    }
};

} // namespace Ui

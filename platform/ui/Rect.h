#pragma once

#include "platform/ui/Vector2.h"

#include <algorithm>

namespace Ui {

// An axis-aligned rectangle: its lower-left corner and its size, y pointing up (canvas convention).
struct Rect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : X(x), Y(y), Width(width), Height(height) {}
    constexpr bool operator==(const Rect&) const = default;

    constexpr Vector2 Min() const { return {X, Y}; }
    constexpr Vector2 Max() const { return {X + Width, Y + Height}; }
    constexpr Vector2 Size() const { return {Width, Height}; }
    constexpr Vector2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
    // Edges count as inside, so two touching elements never leave a gap a tap could fall through.
    constexpr bool Contains(Vector2 p) const { return p.X >= X && p.Y >= Y && p.X <= X + Width && p.Y <= Y + Height; }

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min.X, min.Y, max.X - min.X, max.Y - min.Y}; }
};

} // namespace Ui

#pragma once

namespace Ui {

// A 2D vector in canvas units (positions, sizes) or normalised units (anchors, pivot).
struct Vector2 {
    float X = 0.0f;
    float Y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : X(x), Y(y) {}

    constexpr Vector2 operator+(Vector2 o) const { return {X + o.X, Y + o.Y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {X - o.X, Y - o.Y}; }
    constexpr Vector2 operator-() const { return {-X, -Y}; }
    constexpr Vector2 operator*(float s) const { return {X * s, Y * s}; }
    // Component-wise product (a size scaled by a pivot).
    constexpr Vector2 Scale(Vector2 o) const { return {X * o.X, Y * o.Y}; }
    constexpr Vector2& operator+=(Vector2 o) {
        X += o.X;
        Y += o.Y;
        return *this;
    }
    constexpr bool operator==(const Vector2&) const = default;

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
};

} // namespace Ui

/*
 * Arithmetic on four floats held by value, in which w is treated like the other components by
 * lengths, dot products, interpolation and comparison. Nothing here divides by w, so a projected
 * point needs that step from its user.
 */
#pragma once
// Four-component vector: homogeneous points for projections, shader parameters.
#include <cmath>

#include "platform/math/Vector3.h"

namespace platform {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // In homogeneous coordinates w = 1 makes v a point that translation moves, and w = 0 a
    // direction that it leaves alone.
    constexpr Vector4(Vector3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}

    static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 one() { return {1, 1, 1, 1}; }

    float magnitude() const { return std::sqrt(Dot(*this, *this)); }
    float sqrMagnitude() const { return Dot(*this, *this); }
    // Scales all four components to a total length of 1, which is not the perspective division:
    // (0, 0, 3, 4) becomes (0, 0, 0.6, 0.8). Lengths up to 1e-5 give zero.
    Vector4 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : Vector4{};
    }
    // Any index other than 0, 1 or 2 reaches w, without a range check.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    // The first three components (no division by w).
    constexpr Vector3 xyz() const { return {x, y, z}; }

    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        // Clamped, so the result stays between a and b.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return a + (b - a) * t;
    }
    static Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }

    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    // Equal when closer than 1e-5, like the other vectors.
    bool operator==(Vector4 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
};

inline constexpr Vector4 operator*(float s, Vector4 v) {
    return v * s;
}

}  // namespace platform

#pragma once
// Unit quaternion rotations. Euler angles are degrees applied Z, then X, then Y, so that
// Euler(0, 90, 0) takes +Z (forward) to +X (right), Euler(90, 0, 0) takes +Z to -Y (a tilt down)
// and Euler(0, 0, 90) takes +X to +Y. A positive angle about an axis turns clockwise as seen
// from the axis's tip looking back at the origin (left-handed space).
#include "platform/math/Vector3.h"

namespace platform {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
    static Quaternion AngleAxis(float angleDeg, Vector3 axis);
    // Rotation whose forward is `forward` and whose up is as close to `up` as it can be.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // The rotation whose columns (images of right, up, forward) are the three given unit axes.
    static Quaternion FromAxes(Vector3 right, Vector3 up, Vector3 forward);
    static Quaternion Inverse(Quaternion q) {
        float n = Dot(q, q);
        if (n < 1e-12f)
            return identity();
        float k = (n > 0.999999f && n < 1.000001f) ? 1.0f : 1.0f / n;
        return {-q.x * k, -q.y * k, -q.z * k, q.w * k};
    }
    static float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    static Quaternion Normalize(Quaternion q);

    // Euler angles in degrees, each in [0, 360), such that Euler(eulerAngles()) == *this.
    Vector3 eulerAngles() const;
    Quaternion normalized() const { return Normalize(*this); }
    // Angle in degrees in [0, 180] and unit axis; the identity gives 0 about +X.
    void ToAngleAxis(float& angleDeg, Vector3& axis) const;
    void SetLookRotation(Vector3 forward, Vector3 up = Vector3::up()) {
        *this = LookRotation(forward, up);
    }
    void SetFromToRotation(Vector3 from, Vector3 to) { *this = FromToRotation(from, to); }

    Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(Vector3 v) const;
    // Same rotation (q and -q count as equal).
    bool operator==(Quaternion o) const;
};

}  // namespace platform

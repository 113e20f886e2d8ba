#pragma once
// An infinite plane: the points p with Dot(normal, p) + distance = 0. Drags on the ground and
// rays that must meet a flat surface use it.
#include <cmath>

#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace platform {

struct Plane {
    Vector3 normal = Vector3::up();  // unit length
    float distance = 0.0f;           // from the origin, against the normal

    constexpr Plane() = default;
    Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    Plane(Vector3 inNormal, Vector3 inPoint)
        : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
    // Through three points; the normal follows the engine's winding (clockwise seen from the
    // front): Cross(b - a, c - a).
    Plane(Vector3 a, Vector3 b, Vector3 c) : Plane(Vector3::Cross(b - a, c - a), a) {}

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
    bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0.0f; }
    bool SameSide(Vector3 a, Vector3 b) const { return GetSide(a) == GetSide(b); }
    Vector3 ClosestPointOnPlane(Vector3 p) const { return p - normal * GetDistanceToPoint(p); }
    Plane flipped() const {
        Plane f;
        f.normal = -normal;
        f.distance = -distance;
        return f;
    }

    // Where the ray meets the plane. `enter` is the distance along the ray; it is negative (and
    // the answer false) when the plane lies behind the origin, and 0 when the ray runs parallel.
    bool Raycast(const Ray& ray, float& enter) const {
        float denom = Vector3::Dot(ray.direction, normal);
        float num = -Vector3::Dot(ray.origin, normal) - distance;
        if (std::fabs(denom) < 1e-12f) {
            enter = 0.0f;
            return false;
        }
        enter = num / denom;
        return enter > 0.0f;
    }
};

}  // namespace platform

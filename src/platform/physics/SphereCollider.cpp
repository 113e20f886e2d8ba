/*
 * Keeps a sphere's world centre and radius, worked out in RefreshShape, and answers ray and
 * closest-point queries from them alone. The setters only store the value and report the change,
 * so a refresh must come before the next query.
 */
#include "platform/physics/SphereCollider.h"

#include <cmath>

#include "platform/physics/Geometry.h"

namespace platform {

void SphereCollider::center(Vector3 value) {
    center_ = value;
    ShapeChanged();
}

void SphereCollider::radius(float value) {
    radius_ = value;
    ShapeChanged();
}

Aabb SphereCollider::RefreshShape(const Matrix4x4& localToWorld, const Matrix4x4&) {
    worldCenter_ = localToWorld.MultiplyPoint3x4(center_);
    // Column lengths are the axis scales without their sign: scales (1, -3, 2) with radius 0.5
    // give a world radius of 1.5.
    float scale = 0.0f;
    for (int k = 0; k < 3; ++k)
        scale = std::fmax(scale, localToWorld.GetColumn3(k).magnitude());
    worldRadius_ = std::fabs(radius_) * scale;
    return Aabb::FromCenterExtents(worldCenter_, Vector3::one() * worldRadius_);
}

bool SphereCollider::RaycastShape(const Ray& ray, float maxDistance, ShapeHit& hit) const {
    if (!Geometry::RaySphere(ray.origin, ray.direction, worldCenter_, worldRadius_, maxDistance,
                             hit.distance))
        return false;
    hit.normal = (ray.GetPoint(hit.distance) - worldCenter_).normalized();
    return true;
}

Vector3 SphereCollider::ClosestPointShape(Vector3 position) const {
    Vector3 d = position - worldCenter_;
    float sq = d.sqrMagnitude();
    // This also catches the exact centre, where the division below would be by zero.
    if (sq <= worldRadius_ * worldRadius_)
        return position;
    return worldCenter_ + d * (worldRadius_ / std::sqrt(sq));
}

}  // namespace platform

#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/physics/Geometry.h"

namespace platform {

void BoxCollider::center(Vector3 value) {
    center_ = value;
    ShapeChanged();
}

void BoxCollider::size(Vector3 value) {
    size_ = value;
    ShapeChanged();
}

Aabb BoxCollider::RefreshShape(const Matrix4x4& localToWorld, const Matrix4x4& worldToLocal) {
    worldToLocal_ = worldToLocal;
    Vector3 half{std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f, std::fabs(size_.z) * 0.5f};
    lo_ = center_ - half;
    hi_ = center_ + half;
    worldCenter_ = localToWorld.MultiplyPoint3x4(center_);
    Vector3 reach;
    for (int k = 0; k < 3; ++k) {
        Vector3 edge = localToWorld.GetColumn3(k) * half[k];
        float len = edge.magnitude();
        axis_[k] = len > 0.0f ? edge / len : Vector3{};
        halfLength_[k] = len;
        reach += Vector3{std::fabs(edge.x), std::fabs(edge.y), std::fabs(edge.z)};
    }
    return Aabb::FromCenterExtents(worldCenter_, reach);
}

bool BoxCollider::RaycastShape(const Ray& ray, float maxDistance, ShapeHit& hit) const {
    // In the box's own space the box is axis-aligned; an affine change of space keeps the
    // distance along the ray, so the world distance comes out directly.
    Vector3 o = worldToLocal_.MultiplyPoint3x4(ray.origin);
    Vector3 d = worldToLocal_.MultiplyVector(ray.direction);
    int axis;
    float side;
    if (!Geometry::RayBox(o, d, lo_, hi_, maxDistance, hit.distance, axis, side))
        return false;
    // Face normals go from local to world space by the transposed inverse.
    const auto& m = worldToLocal_.m;
    hit.normal = (Vector3{m[axis][0], m[axis][1], m[axis][2]} * side).normalized();
    return true;
}

Vector3 BoxCollider::ClosestPointShape(Vector3 position) const {
    Vector3 d = position - worldCenter_;
    Vector3 out = worldCenter_;
    for (int k = 0; k < 3; ++k) {
        float along = Vector3::Dot(d, axis_[k]);
        float h = halfLength_[k];
        out += axis_[k] * (along < -h ? -h : (along > h ? h : along));
    }
    return out;
}

}  // namespace platform

/*
 * Keeps a collider's cached world shape in step with its transform and answers queries about that
 * one collider. Enabling registers it with the current engine's PhysicsWorld, and disabling takes
 * it out again. Sync compares the transform's stamp and the shape's version with those last seen,
 * and has the subclass rebuild its world data only when something differs. bounds, Raycast and
 * ClosestPoint each run Sync first, because the shape tests work on that cached data.
 */
#include "platform/physics/Collider.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {
uint64_t g_nextCreationOrder = 1;

// The inverse of a placement (rotation, scale and shear, then a move): the 3 x 3 part inverted
// by its cofactors, the move undone. A fraction of a general 4 x 4 inverse, and every collider
// takes one when it moves. A part that cannot be inverted (a zero scale) is left to the general
// inverse, as before.
Matrix4x4 InversePlacement(const Matrix4x4& m) {
    const auto& a = m.m;
    float c00 = a[1][1] * a[2][2] - a[1][2] * a[2][1];
    float c01 = a[1][2] * a[2][0] - a[1][0] * a[2][2];
    float c02 = a[1][0] * a[2][1] - a[1][1] * a[2][0];
    float det = a[0][0] * c00 + a[0][1] * c01 + a[0][2] * c02;
    if (det == 0.0f || !std::isfinite(det))
        return m.inverse();
    float inv = 1.0f / det;
    Matrix4x4 out;
    auto& r = out.m;
    r[0][0] = c00 * inv;
    r[1][0] = c01 * inv;
    r[2][0] = c02 * inv;
    r[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    r[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    r[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    r[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    r[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    r[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    // The move is undone after the 3 x 3 part. With scale 2 and a move of 10 along x, r[0][0] is
    // 0.5 and r[0][3] is -5, so world 14 goes back to 7 - 5 = 2.
    for (int i = 0; i < 3; ++i)
        r[i][3] = -(r[i][0] * a[0][3] + r[i][1] * a[1][3] + r[i][2] * a[2][3]);
    return out;
}
}  // namespace

Collider::Collider() : creationOrder_(g_nextCreationOrder++) {}

void Collider::OnEnable() {
    if (Engine* engine = Engine::CurrentOrNull())
        engine->Service<PhysicsWorld>().Add(this);
}

void Collider::OnDisable() {
    if (world_)
        world_->Remove(this);
}

void Collider::ShapeChanged() {
    ++shapeVersion_;
    if (world_)
        world_->ShapeChanged();
}

bool Collider::Sync() const {
    const Transform* t = transform();
    uint64_t stamp = t->worldStamp();
    // seenShapeVersion_ starts at 0 and shapeVersion_ at 1, so the first call cannot return here
    // and the cache is filled before it is read.
    if (stamp == seenStamp_ && seenShapeVersion_ == shapeVersion_ && !ShapeSourceChanged())
        return false;
    seenStamp_ = stamp;
    seenShapeVersion_ = shapeVersion_;
    const Matrix4x4& localToWorld = t->localToWorldMatrix();
    // RefreshShape is not const because it rebuilds the subclass's cached data, while Sync is
    // reached from const queries.
    worldBounds_ =
        const_cast<Collider*>(this)->RefreshShape(localToWorld, InversePlacement(localToWorld));
    ++refreshes_;
    return true;
}

Bounds Collider::bounds() const {
    Sync();
    if (worldBounds_.empty())
        return {transform()->position(), Vector3::zero()};
    return {worldBounds_.center(), worldBounds_.extents()};
}

void Collider::FillHit(const Ray& ray, const ShapeHit& shape, RaycastHit& hit) const {
    hit.point = ray.GetPoint(shape.distance);
    hit.normal = shape.normal;
    hit.distance = shape.distance;
    hit.collider = const_cast<Collider*>(this);
    hit.textureCoord = shape.textureCoord;
    hit.triangleIndex = shape.triangleIndex;
    hit.barycentricCoordinate = shape.barycentric;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    // Written as a negated comparison so that a NaN distance is turned down along with a negative
    // one.
    if (!isActiveAndEnabled() || !(maxDistance >= 0.0f))
        return false;
    Ray unit(ray.origin, ray.direction);
    if (unit.direction.sqrMagnitude() == 0.0f)
        return false;
    Sync();
    ShapeHit shape;
    if (!RaycastShape(unit, maxDistance, shape))
        return false;
    FillHit(unit, shape, hit);
    return true;
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    Sync();
    return ClosestPointShape(position);
}

}  // namespace platform

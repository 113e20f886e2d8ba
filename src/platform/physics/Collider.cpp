#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {
uint64_t g_nextCreationOrder = 1;
}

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
    if (stamp == seenStamp_ && seenShapeVersion_ == shapeVersion_ && !ShapeSourceChanged())
        return false;
    seenStamp_ = stamp;
    seenShapeVersion_ = shapeVersion_;
    worldBounds_ =
        const_cast<Collider*>(this)->RefreshShape(t->localToWorldMatrix(), t->worldToLocalMatrix());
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

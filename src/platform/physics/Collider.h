#pragma once
// Base of the shapes that ray casts and overlap queries find. A collider follows its object's
// world placement (position, rotation, scale, parents included) and takes part while it and
// its object are active and enabled.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Ray.h"
#include "platform/mesh/Mesh.h"
#include "platform/physics/Aabb.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class PhysicsWorld;

class Collider : public Component {
  public:
    Collider();

    // World-space bounds (empty size for a collider without a shape).
    Bounds bounds() const;
    // This collider alone; false while it is disabled or inactive.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    // The point of the collider nearest to `position` (the position itself when inside a box
    // or sphere; on the surface for a mesh).
    Vector3 ClosestPoint(Vector3 position) const;
    // Increases with every collider made; queries list their results in this order.
    uint64_t creationOrder() const { return creationOrder_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

    // Setters of the shape call it so the physics world picks the change up.
    void ShapeChanged();
    // Brings the cached world shape up to date; true when it changed.
    bool Sync() const;

    // What each shape supplies. The world placement is read once per change (RefreshShape)
    // and kept, so the tests below run on cached world-space data.
    struct ShapeHit {
        float distance = 0.0f;
        Vector3 normal;
        Vector2 textureCoord;
        int triangleIndex = -1;
        Vector3 barycentric;
    };
    virtual Aabb RefreshShape(const Matrix4x4& localToWorld, const Matrix4x4& worldToLocal) = 0;
    // `ray` has a unit direction.
    virtual bool RaycastShape(const Ray& ray, float maxDistance, ShapeHit& hit) const = 0;
    virtual Vector3 ClosestPointShape(Vector3 position) const = 0;
    // Touching includes grazing within float noise (TOUCH_SLACK of the radius, at least 1e-5), so a
    // voxel exactly 1.5 from a blow is caught whatever its frame's rounding.
    virtual bool OverlapsSphere(Vector3 center, float radius) const {
        float r = TouchRadius(radius);
        return (ClosestPointShape(center) - center).sqrMagnitude() <= r * r;
    }
    static constexpr float TOUCH_SLACK = 1e-5f;
    static float TouchRadius(float radius) {
        return radius + TOUCH_SLACK * (radius > 1.0f ? radius : 1.0f);
    }
    // A shape read from elsewhere (a mesh) says so, and tells when that source changed; the
    // world then checks it before every query.
    virtual bool HasShapeSource() const { return false; }
    virtual bool ShapeSourceChanged() const { return false; }

  private:
    friend class PhysicsWorld;
    void FillHit(const Ray& ray, const ShapeHit& shape, RaycastHit& hit) const;

    uint64_t creationOrder_;
    uint64_t shapeVersion_ = 1;
    mutable uint64_t seenShapeVersion_ = 0;
    mutable uint64_t seenStamp_ = 0;
    mutable Aabb worldBounds_;
    mutable uint64_t refreshes_ = 0;  // counts RefreshShape calls; the world compares it
    PhysicsWorld* world_ = nullptr;   // set while registered
    int slot_ = -1;                   // place in the world's list
};

}  // namespace platform

#pragma once
// A sphere collider: a ball of `radius` around `center` in the object's own space. Its world
// radius grows with the largest of the object's scales, so it stays round.
#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
  public:
    Vector3 center() const { return center_; }
    void center(Vector3 value);
    float radius() const { return radius_; }
    void radius(float value);  // a negative radius counts as its size

  protected:
    Aabb RefreshShape(const Matrix4x4& localToWorld, const Matrix4x4& worldToLocal) override;
    bool RaycastShape(const Ray& ray, float maxDistance, ShapeHit& hit) const override;
    Vector3 ClosestPointShape(Vector3 position) const override;

  private:
    Vector3 center_;
    float radius_ = 0.5f;

    Vector3 worldCenter_;
    float worldRadius_ = 0.5f;
};

}  // namespace platform

#pragma once
// A box collider: a box of `size` around `center` in the object's own space, turned and scaled
// with the object. The puzzle's stone voxels are unit boxes.
#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
  public:
    Vector3 center() const { return center_; }
    void center(Vector3 value);
    Vector3 size() const { return size_; }
    void size(Vector3 value);  // negative components count as their size

  protected:
    Aabb RefreshShape(const Matrix4x4& localToWorld, const Matrix4x4& worldToLocal) override;
    bool RaycastShape(const Ray& ray, float maxDistance, ShapeHit& hit) const override;
    Vector3 ClosestPointShape(Vector3 position) const override;

  private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();

    // world-space cache
    Matrix4x4 worldToLocal_;
    Vector3 lo_, hi_;  // the box in local space
    Vector3 worldCenter_;
    Vector3 axis_[3];        // unit directions of the box's edges
    float halfLength_[3]{};  // half the box's extent along each of them
};

}  // namespace platform

#pragma once
// Position, rotation and scale of a scene object, its parent and its children in sibling order.
// World values are cached and refreshed when the object or one of its ancestors changes.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

class Transform : public Component {
  public:
    Transform() = default;

    // hierarchy
    Transform* parent() const { return parent_; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    void parent(Transform* newParent) { SetParent(newParent, true); }
    int childCount() const {
        CompactChildren();
        return static_cast<int>(children_.size());
    }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* root();
    // Child by name, or a path of names joined with '/'.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* other) const;
    void DetachChildren();

    // local placement
    Vector3 localPosition() const { return localPosition_; }
    void localPosition(Vector3 v);
    Quaternion localRotation() const { return localRotation_; }
    void localRotation(Quaternion q);
    Vector3 localScale() const { return localScale_; }
    void localScale(Vector3 v);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void localEulerAngles(Vector3 deg) { localRotation(Quaternion::Euler(deg)); }

    // world placement
    Vector3 position() const;
    void position(Vector3 v);
    Quaternion rotation() const;
    void rotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void eulerAngles(Vector3 deg) { rotation(Quaternion::Euler(deg)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    // conversions between this object's space and the world
    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const {
        return Quaternion::Inverse(rotation()) * d;
    }
    Vector3 TransformVector(Vector3 v) const;
    Vector3 InverseTransformVector(Vector3 v) const;
    const Matrix4x4& localToWorldMatrix() const;
    const Matrix4x4& worldToLocalMatrix() const;

    // movement
    void Translate(Vector3 delta, bool relativeToSelf = true);
    void Rotate(Vector3 eulerDeg, bool relativeToSelf = true);
    void RotateAround(Vector3 point, Vector3 axis, float angleDeg);
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up()) {
        LookAt(target->position(), worldUp);
    }

    // Changes whenever this transform's world placement may have changed (its own change or an
    // ancestor's). Colliders and renderers compare it with the value they saw last.
    uint64_t worldStamp() const { return worldStamp_; }
    // Changes whenever any transform anywhere changes.
    static uint64_t GlobalStamp();

  private:
    friend class GameObject;
    friend class Engine;

    void MarkChanged();  // this transform and every descendant
    void Refresh() const;
    void RemoveChild(Transform* child);
    // A destroyed child leaves a gap that is closed on the next read (and before it is freed),
    // so destroying many children is linear.
    void CompactChildren() const;
    void MarkChildGone() { childrenHaveGaps_ = true; }

    Transform* parent_ = nullptr;
    mutable std::vector<Transform*> children_;
    mutable bool childrenHaveGaps_ = false;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();

    uint64_t worldStamp_ = 1;
    mutable uint64_t cachedStamp_ = 0;
    mutable Matrix4x4 localToWorld_;
    mutable Matrix4x4 worldToLocal_;
    mutable Quaternion worldRotation_;
    mutable bool inverseValid_ = false;
};

}  // namespace platform

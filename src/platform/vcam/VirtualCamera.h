#pragma once
// A placement for the real camera: where it stands and where it looks, computed each frame from
// its targets. The camera brain shows the live one: the active virtual camera of highest
// priority (on a tie, the one activated last).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

class Transform;
class TrackedDolly;

class VirtualCamera : public Component {
  public:
    int priority() const { return priority_; }
    void priority(int value) { priority_ = value; }
    // The object the body follows (the dolly's automatic mode uses it); none stops following.
    Transform* follow() const { return follow_.Get(); }
    void follow(Transform* target) { follow_ = target; }
    // The object the camera turns to; none keeps the virtual camera's own rotation.
    Transform* lookAt() const { return lookAt_.Get(); }
    void lookAt(Transform* target) { lookAt_ = target; }
    // Without a dolly: the camera stands at the follow target plus this offset (world axes).
    Vector3 followOffset() const { return followOffset_; }
    void followOffset(Vector3 value) { followOffset_ = value; }

    // The body on a track, when the object has one.
    TrackedDolly* trackedDolly() const;
    bool isLive() const;

    // The placement of this frame (brains call it; once per frame however many brains ask).
    void UpdateCameraState(float deltaTime);
    Vector3 statePosition() const { return statePosition_; }
    Quaternion stateRotation() const { return stateRotation_; }
    int activationOrder() const { return activationOrder_; }
    // The active and enabled virtual cameras, in activation order.
    static std::vector<VirtualCamera*> ActiveCameras();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    int priority_ = 10;
    Ref<Transform> follow_;
    Ref<Transform> lookAt_;
    Vector3 followOffset_ = {0.0f, 0.0f, -10.0f};
    Vector3 statePosition_;
    Quaternion stateRotation_;
    int updatedFrame_ = -1;
    int activationOrder_ = 0;
};

}  // namespace platform

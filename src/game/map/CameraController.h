#pragma once
// The orbit camera of the voxel scenes: circles its target at a fixed distance, turned by
// one-finger drags with inertia, or spinning by itself after a win.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"

namespace game {

class CameraController : public platform::Component {
  public:
    platform::Ref<platform::Transform> target;
    float distance = 5.0f;
    float xSpeed = 1.0f;
    float ySpeed = 5.0f;
    float yMinLimit = 0.0f;
    float yMaxLimit = 20.0f;
    float distanceMin = 60.0f;
    float distanceMax = 60.0f;
    float smoothTime = 2.0f;
    float rotationYAxis = 0.0f;
    float rotationXAxis = 0.0f;
    float velocityX = 0.0f;
    float velocityY = 0.0f;
    bool autorotate = false;
    float autorotateSpeed = 0.3f;
    platform::Vector2 touchDeltaPosition;

    void SetAutorotate(bool value) { autorotate = value; }
    float AutorotateSpeed() const { return autorotateSpeed; }
    void AutorotateSpeed(float value) { autorotateSpeed = value; }
    static float ClampAngle(float angle, float min, float max);

  protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace game

#pragma once
// Shakes the camera for a moment after a hammer blow, then puts it back where it stood.
#include "game/progress/GameImports.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

namespace game {

class CameraShake : public platform::Component, public ImportsUser {
  public:
    platform::Ref<platform::Transform> transformCamera;
    float duration = 0.0f;
    float amount = 0.0f;
    platform::Vector3 startPosition;
    bool shaking = false;

    void Shake(float shakeDuration, float shakeAmount);

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace game

#pragma once
// Keeps its object in the scene just behind a UI element (the coin counter of the items bar), a
// fixed distance in front of the camera, so that reward coins can fly into the counter.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Camera;
class RectTransform;
}  // namespace platform

namespace content {

class CoinCounterAnchor : public platform::Component {
  public:
    platform::Ref<platform::RectTransform> target;
    platform::Ref<platform::Camera> camera;
    float depth = 20.0f;

    // Puts the object where the element shows now.
    void Follow();

  protected:
    void Update() override { Follow(); }
    void LateUpdate() override { Follow(); }
};

}  // namespace content

#pragma once
// A reward coin: tapped, it flies to the coin counter, shrinking, and is added to the inventory.
#include "game/progress/GameImports.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

namespace platform {
class Camera;
}

namespace game {

class Coin : public platform::Component, public ImportsUser {
  public:
    platform::Ref<platform::Transform> coinCounterTransform;
    platform::Ref<platform::Component> uiController;  // the scene's UI (a PuzzleUi)
    platform::Vector3 initialScale = platform::Vector3::one();
    platform::Vector3 finalScale = {0.3f, 0.3f, 0.3f};
    platform::Vector3 initialPos;
    platform::Vector3 finalPos;
    float lerpTime = 0.5f;
    float currentLerpTime = 0.0f;

    void InitializeCoin(platform::Camera* cam, platform::Transform* counter,
                        platform::Component* ui);
    void Collect();
    bool Collecting() const { return collecting; }

  private:
    platform::Routine MoveToCoinCounter();
    bool collecting = false;
    platform::Ref<platform::GameObject> throwerObject;  // goes with the coin when it arrives
};

}  // namespace game

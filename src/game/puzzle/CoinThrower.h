#pragma once
// Throws one reward coin: the thrower's own animation carries the coin out and down beside the
// cube, where it waits to be tapped.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Camera;
}

namespace game {

class Coin;

class CoinThrower : public platform::Component {
  public:
    platform::Ref<Coin> coin;

    // Hands the counter and the UI to the coin (the camera is not used).
    void InitializeCoinThrower(platform::Camera* cam, platform::Transform* coinCounterTransform,
                               platform::Component* uiController);
};

}  // namespace game

#pragma once
// The controller of the light-map utility scene (no game scene leads to it): it reports its start
// like every scene controller and otherwise only runs the base scene update.
#include "framework/app/InterfaceScene.h"
#include "game/progress/GameImports.h"
#include "platform/core/Object.h"

namespace game {

class InterfaceLightMapScene : public framework::InterfaceScene, public ImportsUser {
  public:
    platform::Ref<platform::Transform> container;  // set with the scene; no operation uses it

  protected:
    void Start() override;
};

}  // namespace game

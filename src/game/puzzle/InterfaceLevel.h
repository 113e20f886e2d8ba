#pragma once
// The level scene's controller: starts the puzzle with the level's solutions, passes the taps
// on, and ends the level on a pick: a right pick stores the level as clear, a wrong pick costs
// up to one hammer's worth of uses.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace game {

class UiController;
class VoxelDestructionController;

class InterfaceLevel : public platform::Component {
  public:
    platform::Ref<UiController> uiController;
    platform::Ref<VoxelDestructionController> voxelDestructionController;
    float startTime = 0.0f;

    void OnStageClear();
    void OnLevelFailed();

  protected:
    void Start() override;
    void Update() override;

  private:
    platform::Routine Punishment();
};

}  // namespace game

#pragma once
// The level scene's controller: starts the puzzle with the level's solutions, passes the taps
// on, and ends the level on a pick: a right pick stores the level as clear, a wrong pick costs
// up to one hammer's worth of uses.
#include "framework/app/InterfaceScene.h"
#include "game/progress/RubblexApp.h"
#include "platform/core/Object.h"

namespace game {

class UiController;
class VoxelDestructionController;
class WorldInfo;

class InterfaceLevel : public framework::InterfaceScene, public BannerScene, public ImportsUser {
  public:
    platform::Ref<UiController> uiController;
    platform::Ref<VoxelDestructionController> voxelDestructionController;
    double startTime = 0.0;

    // The back key with no menu open opens the level's menu.
    void OnSceneBack() override;
    // Back from the settings screen: the level as it was, its music again.
    void OnSceneReturned() override;
    void OnStageClear();
    void OnLevelFailed();

  protected:
    void Start() override;
    void Update() override;

  private:
    // Shows the drain of `uses` uses from `shown`, then the level's end.
    platform::Routine Punishment(ItemInventory::Hammers shown, int uses);
    // The stored placement moves beside the cleared level's node of the map.
    void PlaceOnClearedLevel(const WorldInfo* info, int level);
};

}  // namespace game

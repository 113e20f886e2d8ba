#pragma once
// The sculptor scene's controller: series of three plaster puzzles that spend no hammer uses.
// A right pick reveals the treasure in colour; three in a row pay 3 to 6 coins once; a wrong
// pick ends the series.
#include <memory>

#include "framework/app/InterfaceScene.h"
#include "game/progress/RubblexApp.h"
#include "platform/core/Object.h"

namespace platform {
class Material;
}

namespace game {

class UiController;
class VoxelDestructionController;

class InterfaceSculptor : public framework::InterfaceScene, public BannerScene, public ImportsUser {
  public:
    static constexpr int NUM_SOLUTIONS = 3;
    static constexpr int REWARD_COINS_MIN = 3;
    static constexpr int REWARD_COINS_MAX = 7;  // exclusive

    std::shared_ptr<platform::Material> materialOriginal;
    std::shared_ptr<platform::Material> materialPlaster;
    platform::Ref<UiController> uiController;
    platform::Ref<VoxelDestructionController> voxelDestructionController;

    int NumCompletedSteps() const { return numCompletedSteps; }
    void NumCompletedSteps(int value) { numCompletedSteps = value; }
    // The coins of the last finished series (0 before one is finished).
    int LastRewardCoins() const { return lastRewardCoins; }

    void CreateSculptorBoomBox();
    void OnSculptorClear();
    void OnSculptorFailed();
    void OnButtonNext();
    void UpdateProgress();
    // Back from the settings screen: the series as it was, its music again.
    void OnSceneReturned() override;

  protected:
    void Start() override;
    void Update() override;

  private:
    platform::Routine CoUnveilTreasure();
    platform::Routine SculptorPunishment();
    int numCompletedSteps = 0;
    int lastRewardCoins = 0;
};

}  // namespace game

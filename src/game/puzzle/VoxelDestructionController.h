#pragma once
// The heart of a puzzle: builds the 10 x 10 x 10 stone cube around the hidden treasure, turns
// quick taps into hammer blows that break the stone around the tapped point, and offers the
// solution pictures as buttons; a pick ends the puzzle through the scene's callbacks.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/progress/RubblexApp.h"
#include "game/puzzle/TreasureMatrix.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Sprite.h"

namespace platform {
class Camera;
class Collider;
class Material;
class GameObject;
class PanGestureRecognizer;
}  // namespace platform

namespace game {

class CameraController;
class CameraShake;
class ItemInventory;
class Treasure;
class Voxel;
class PuzzleUi;

class VoxelDestructionController : public platform::Component, public ImportsUser {
  public:
    static constexpr float CLICK_TIME_MS = 500.0f;
    static constexpr int MAX_ALLOWED_TOUCHES = 3;
    static constexpr int LEVEL_REWARD_MIN_COINS = 2;
    static constexpr int LEVEL_REWARD_MAX_COINS = 6;

    // set up with the scene
    platform::Ref<platform::Transform> transformBoomBox;
    platform::Ref<platform::Transform> transformBlockGroup;
    platform::Ref<platform::Transform> transformBlockGroupContainer;
    platform::Ref<platform::Transform> transformWorld;
    platform::Template voxelTemplate;
    platform::Ref<platform::Transform> coinCounterTransform;
    platform::Template coinThrowerTemplate;
    platform::Ref<platform::Camera> cam;
    platform::Ref<platform::GameObject> solutionExplosion;
    platform::Ref<CameraController> cameraController;
    // the scene's UI (a component that answers PuzzleUi)
    platform::Ref<platform::Component> uiController;
    PuzzleUi* Ui() const;
    platform::Template treasureSolutionTemplate;
    platform::Ref<platform::Transform> solutionsContainer;
    std::shared_ptr<platform::Material> materialPlasterHit;
    platform::Ref<CameraShake> cameraShake;
    float hitRadius = 1.5f;

    // the run's state, read by the UI and the tests
    bool IsSculptor() const { return isSculptor; }
    // The puzzle has ended (right or wrong pick): stone no longer breaks.
    bool Finished() const { return finished; }
    // A picture was picked: the puzzle has given its one result, and no menu or state brings
    // the pictures back.
    bool Picked() const { return picked; }
    // The picked picture was the real treasure's.
    bool PickedRight() const { return pickedRight; }
    // Blows that broke stone while spending hammers, since the cube was built.
    int HammersUsedInLevel() const { return hammersUsedInLevel; }
    const TreasureMatrix* GetTreasureMatrix() const { return treasureMatrix.get(); }
    platform::GameObject* ObjectTreasure() const { return objectTreasure.Get(); }
    // The cube's random turn in degrees: 0, 90, 180 or 270.
    float TreasureRotation() const { return treasureRotation; }
    platform::GameObject* VoxelContainer() const { return voxelContainer.Get(); }
    platform::GameObject* TreasureVoxelsWrapper() const { return treasureVoxelsWrapper.Get(); }
    // What the next button does after the puzzle (given by the scene).
    const std::function<void()>& CallbackOnButtonNext() const { return callbackOnButtonNext; }
    const std::shared_ptr<platform::PanGestureRecognizer>& PanGesture() const { return panGesture; }

    // Builds a puzzle. `material` is the material of every stone voxel, or null to keep the voxel
    // template's own. Answers false (and logs why) when the puzzle cannot be built: no solution,
    // or no valid matrix for the real treasure.
    bool InitializeVoxelDestructionController(bool sculptor, const std::vector<Solution>& solutions,
                                              std::function<void()> onCorrectSolution,
                                              std::function<void()> onIncorrectSolution,
                                              std::function<void()> onButtonNext,
                                              std::shared_ptr<platform::Material> material);
    // Called by the scene every frame: finds taps among the first three touches.
    void ProcessInput(bool consumeHammer);
    // One tap at a screen position (pixels from the bottom-left corner).
    void OnScreenClick(platform::Vector3 mousePosition, bool consumeHammer);
    void OnClear(bool hideMenuButton);
    void OnFailed();
    void DestroyVoxelContainer();
    bool HasTreasure(int x, int y, int z) const;
    int GetTreasureColorIndex(int x, int y, int z) const;
    void AllowFlash(bool allow);

    void LoadSolutions(const std::vector<Solution>& solutions,
                       std::function<void()> onCorrectSolution,
                       std::function<void()> onIncorrectSolution,
                       std::function<void()> onButtonNext);
    void InitializeSolutions(const std::vector<platform::Sprite>& sprites,
                             std::function<void()> onSelectCorrect,
                             std::function<void()> onSelectIncorrect,
                             std::function<void()> onButtonNext);

    // The number of stone voxels left.
    int NumberOfVoxels() const;

    // rewards and the sculptor's reveal (VoxelDestructionRewards.cpp)
    // The level's coins: 2 to 5 throwers in evenly spread directions, the camera turning.
    void RewardCoins();
    // A horizontal drag sets the speed and direction of the camera's own turn.
    void EnableCameraMovementChange();
    // Hides the treasure model and builds it again of voxels of the template, one per cell.
    void SwitchToVoxelsCubeTreasure();
    static std::string GetTreasureVoxelName(int x, int y, int z);
    // Colours the treasure voxels one a frame, layer by layer from the top.
    platform::Routine TransformCubeColors();
    bool HasCubesInPlane(int y) const;
    platform::Routine TransformCubeColorsInPlane(int y);
    void SwitchToRealTreasure();
    void ShowTreasure(bool show);
    void SetTreasureMaterial(std::shared_ptr<platform::Material> material);
    void DestroyTreasure();
    // The coins thrown by the last reward (what was paid, not what was collected).
    int NumberOfCoinsThrown() const { return coinsThrown; }

  private:
    // run-time state
    bool isSculptor = false;
    ItemInventory* itemInventory = nullptr;
    std::unique_ptr<TreasureMatrix> treasureMatrix;
    platform::Ref<platform::GameObject> objectTreasure;
    platform::Ref<Treasure> treasure;
    float treasureRotation = 0.0f;
    platform::Ref<platform::GameObject> voxelContainer;
    platform::Ref<platform::GameObject> treasureVoxelsWrapper;
    bool finished = false;
    bool picked = false;
    bool pickedRight = false;
    int hammersUsedInLevel = 0;
    // When each finger went down (real seconds), by finger id.
    std::map<int, double> lastDownTime;
    std::function<void()> callbackOnButtonNext;
    std::shared_ptr<platform::PanGestureRecognizer> panGesture;
    std::array<platform::Ref<Voxel>, 1000> voxelGrid;
    int coinsThrown = 0;

    // The stone voxels in every cell the treasure leaves, drawn through one voxel grid renderer
    // (on software GL the vertices drawn set the frame time, so covered faces are left out).
    void CreateBoomBox(const std::shared_ptr<platform::Material>& material);
    // The stone voxel a collider belongs to, found by its cell (no search of its components),
    // or null.
    Voxel* VoxelOf(platform::Collider* collider) const;
    void ShowExplosion();
    void OnPanGesture(platform::PanGestureRecognizer& gesture);
};

}  // namespace game

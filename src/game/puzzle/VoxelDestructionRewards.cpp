// What happens after a puzzle is solved: a level's coins thrown around the cube while the camera
// turns by itself, and the sculptor's reveal of the treasure as voxels that take their colours
// layer by layer from the top.
#include <algorithm>

#include "game/map/CameraController.h"
#include "game/progress/RubblexAudioManager.h"
#include "game/puzzle/CoinThrower.h"
#include "game/puzzle/GameTools.h"
#include "game/puzzle/VoxelDestructionController.h"
#include "platform/core/GameObject.h"
#include "platform/gestures/GestureHost.h"
#include "platform/random/Random.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace game {
using platform::Vector3;

// Sets the camera turning and enables the drag first, so the player can steer that turn. Each
// thrower gets its imports before InitializeCoinThrower hands it the camera, the coin counter and
// the UI.
void VoxelDestructionController::RewardCoins() {
    if (CameraController* camera = cameraController.Get())
        camera->autorotate = true;
    EnableCameraMovementChange();
    // Range leaves out its upper bound, so 2 and 6 give 2, 3, 4 or 5 throwers, and n is never 0 in
    // the division below.
    int n = platform::Random::Range(LEVEL_REWARD_MIN_COINS, LEVEL_REWARD_MAX_COINS);
    int step = 360 / n;
    coinsThrown = n;
    for (int i = 0; i < n; ++i) {
        // A thrower strays at most a quarter step from its even direction, so neighbours keep at
        // least half a step between them: with n = 5 the step is 72 degrees, the jitter up to 18
        // either way and the smallest gap 36.
        float jitter = platform::Random::Range(-step / 4.0f, step / 4.0f);
        platform::GameObject* thrower =
            platform::Instantiate(coinThrowerTemplate, transformWorld.Get());
        if (!thrower)
            continue;
        HandImportsBelow(Imports(), thrower);
        thrower->transform()->position(Vector3::zero());
        thrower->transform()->rotation(platform::Quaternion::Euler(0, i * step + jitter, 0));
        if (CoinThrower* coinThrower = thrower->GetComponent<CoinThrower>())
            coinThrower->InitializeCoinThrower(cam.Get(), coinCounterTransform.Get(),
                                               uiController.Get());
    }
    RubblexAudioManager::PlayWhooshCoin();
}

void VoxelDestructionController::EnableCameraMovementChange() {
    if (panGesture)
        return;  // one recogniser for the scene's life
    panGesture = std::make_shared<platform::PanGestureRecognizer>();
    panGesture->minimumNumberOfTouches(1);
    panGesture->maximumNumberOfTouches(1);
    panGesture->threshold(0.1f);
    // The callback holds a Ref instead of a bare this, because the gesture host is given the
    // recogniser too; once the controller is gone, Get answers null and a drag does nothing.
    platform::Ref<VoxelDestructionController> self = this;
    panGesture->stateUpdated = [self](platform::PanGestureRecognizer& gesture) {
        if (VoxelDestructionController* controller = self.Get())
            controller->OnPanGesture(gesture);
    };
    platform::GestureHost::Main().AddGesture(panGesture);
}

void VoxelDestructionController::OnPanGesture(platform::PanGestureRecognizer& gesture) {
    if (gesture.state() != platform::GestureState::Executing)
        return;
    CameraController* camera = cameraController.Get();
    if (!camera)
        return;
    // A move within 5 either way leaves the speed as it was, so a still finger does not stop the
    // turn. Beyond that the speed is a hundredth of the move, capped at 1, with its sign: 50 gives
    // 0.5, -250 gives -1.
    float dx = gesture.deltaX();
    if (dx > 5.0f)
        camera->autorotateSpeed = std::min(dx / 100.0f, 1.0f);
    else if (dx < -5.0f)
        camera->autorotateSpeed = -std::min(-dx / 100.0f, 1.0f);
}

std::string VoxelDestructionController::GetTreasureVoxelName(int x, int y, int z) {
    return "vox_" + std::to_string(x) + "_" + std::to_string(y) + "_" + std::to_string(z);
}

void VoxelDestructionController::SwitchToVoxelsCubeTreasure() {
    ShowTreasure(false);
    // The old wrapper must go first, or a second call would leave two sets of voxels under the
    // block group.
    if (platform::GameObject* old = treasureVoxelsWrapper.Get())
        platform::DestroyImmediate(old);
    platform::GameObject* wrapper =
        platform::GameObject::Create("treasureVoxelsWrapper", transformBlockGroup.Get());
    wrapper->transform()->localPosition({0, 0, 0});
    wrapper->transform()->localRotation(platform::Quaternion::identity());
    treasureVoxelsWrapper = wrapper;
    if (!treasureMatrix)
        return;
    for (int x = 0; x < GameTools::CUBE_COUNT; ++x) {
        for (int y = 0; y < GameTools::CUBE_COUNT; ++y) {
            for (int z = 0; z < GameTools::CUBE_COUNT; ++z) {
                if (!treasureMatrix->HasBlock(x, y, z))
                    continue;
                platform::GameObject* voxel =
                    platform::Instantiate(voxelTemplate, wrapper->transform());
                if (!voxel)
                    continue;
                // The name is the key by which TransformCubeColorsInPlane finds this voxel again,
                // so both must build it with GetTreasureVoxelName.
                voxel->name(GetTreasureVoxelName(x, y, z));
                voxel->transform()->localPosition(GameTools::IndexToWorld(x, y, z) +
                                                  Vector3(0, -0.5f, 0));
            }
        }
    }
}

platform::Routine VoxelDestructionController::TransformCubeColors() {
    for (int y = GameTools::CUBE_COUNT - 1; y >= 0; --y) {
        if (HasCubesInPlane(y))
            co_await TransformCubeColorsInPlane(y);
    }
}

// Without a matrix every plane counts as empty, so TransformCubeColors ends without waiting a
// frame.
bool VoxelDestructionController::HasCubesInPlane(int y) const {
    if (!treasureMatrix)
        return false;
    for (int x = 0; x < GameTools::CUBE_COUNT; ++x)
        for (int z = 0; z < GameTools::CUBE_COUNT; ++z)
            if (treasureMatrix->HasBlock(x, y, z))
                return true;
    return false;
}

platform::Routine VoxelDestructionController::TransformCubeColorsInPlane(int y) {
    for (int x = 0; x < GameTools::CUBE_COUNT; ++x) {
        for (int z = 0; z < GameTools::CUBE_COUNT; ++z) {
            if (!HasTreasure(x, y, z))
                continue;
            int c = GetTreasureColorIndex(x, y, z);
            // Looked up again for each cell, since SwitchToRealTreasure may remove the wrapper
            // while the routine waits between frames.
            platform::GameObject* wrapper = treasureVoxelsWrapper.Get();
            platform::Transform* voxel =
                wrapper ? wrapper->transform()->Find(GetTreasureVoxelName(x, y, z)) : nullptr;
            if (voxel) {
                // The offset is c / 256 plus half of 1 / 256, the middle of column c when the
                // texture's width is split into 256: c = 10 gives 0.041015625. Without the half it
                // would sit on the border between two columns.
                if (auto* renderer = voxel->gameObject()->GetComponent<platform::MeshRenderer>())
                    renderer->material()->mainTextureOffset({c * 0.00390625f + 0.001953125f, 0.5f});
            }
            co_await platform::EndOfFrame();
        }
    }
}

// Removes only the voxel copy; the model hidden by SwitchToVoxelsCubeTreasure stays inactive until
// ShowTreasure(true).
void VoxelDestructionController::SwitchToRealTreasure() {
    if (platform::GameObject* wrapper = treasureVoxelsWrapper.Get())
        platform::Destroy(wrapper);
    treasureVoxelsWrapper = nullptr;
}

void VoxelDestructionController::ShowTreasure(bool show) {
    if (platform::GameObject* model = objectTreasure.Get())
        model->SetActive(show);
}

void VoxelDestructionController::SetTreasureMaterial(std::shared_ptr<platform::Material> material) {
    if (platform::GameObject* model = objectTreasure.Get())
        GameTools::SetMaterial(model->GetComponent<platform::MeshRenderer>(), std::move(material));
}

// Both references are cleared along with the model, so later calls to ShowTreasure and
// SetTreasureMaterial do nothing. The matrix stays.
void VoxelDestructionController::DestroyTreasure() {
    if (platform::GameObject* model = objectTreasure.Get())
        platform::DestroyImmediate(model);
    objectTreasure = nullptr;
    treasure = nullptr;
}

}  // namespace game

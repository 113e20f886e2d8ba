/*
 * Runs one puzzle from building the cube to the final pick. InitializeVoxelDestructionController
 * makes the answer buttons, places the treasure model, loads its matrix and fills the cells the
 * treasure leaves free with voxels. ProcessInput then turns short touches into taps, and
 * OnScreenClick casts a ray for each one to break voxels, collect a coin or hit the sculptor
 * treasure. The flag `finished` joins these parts: a failed build, a pick, OnClear and OnFailed
 * set it, and while it is set voxels do not break and picks do not count.
 */
#include "game/puzzle/VoxelDestructionController.h"

#include "framework/tools/MireloTools.h"
#include "game/map/CameraController.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/RubblexAudioManager.h"
#include "game/progress/WorldInfoList.h"
#include "game/puzzle/CameraShake.h"
#include "game/puzzle/Coin.h"
#include "game/puzzle/GameTools.h"
#include "game/puzzle/PuzzleUi.h"
#include "game/puzzle/ResourceProvider.h"
#include "game/puzzle/Tags.h"
#include "game/puzzle/Treasure.h"
#include "game/puzzle/TreasureSolutionButton.h"
#include "game/puzzle/TreasureVoxelCalculator.h"
#include "game/puzzle/Voxel.h"
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/VoxelGridRenderer.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"

namespace game {
using platform::Vector3;

// Gives null when no controller is set or when it does not implement PuzzleUi, so each use has to
// check the result.
PuzzleUi* VoxelDestructionController::Ui() const {
    return dynamic_cast<PuzzleUi*>(uiController.Get());
}

// Returns true once the cube stands. On false, `finished` stays set, so neither blows on voxels
// nor picks have an effect.
bool VoxelDestructionController::InitializeVoxelDestructionController(
    bool sculptor, const std::vector<Solution>& solutions, std::function<void()> onCorrectSolution,
    std::function<void()> onIncorrectSolution, std::function<void()> onButtonNext,
    std::shared_ptr<platform::Material> material) {
    hammersUsedInLevel = 0;
    picked = false;
    pickedRight = false;
    isSculptor = sculptor;
    // A finger that went down before this puzzle has no start time any more, so lifting it is not
    // a tap on the new cube.
    lastDownTime.clear();
    itemInventory = Imports().app.GetItemInventory();

    // Runs before the check for an empty list, so the previous puzzle's buttons go even when no
    // cube is built.
    LoadSolutions(solutions, std::move(onCorrectSolution), std::move(onIncorrectSolution),
                  std::move(onButtonNext));

    // Dropped before anything can fail, so that HasTreasure does not answer from the previous
    // puzzle's matrix.
    treasureMatrix.reset();
    if (solutions.empty()) {
        platform::Log::Error("a puzzle needs at least one solution; the cube is not built");
        finished = true;
        return false;
    }
    // The first solution is the hidden treasure; InitializeSolutions relies on the same rule when
    // it marks button 0 as the right one.
    const platform::Template& real = solutions[0].First();
    TreasureVoxelCalculator calculator;
    objectTreasure = calculator.CreateTreasure(real, transformBlockGroup.Get(), 1.0f);
    if (platform::GameObject* model = objectTreasure.Get()) {
        if (isSculptor) {
            treasure = model->AddComponent<Treasure>();
            treasure->InitializeSculptorTreasure(material, materialPlasterHit,
                                                 model->GetComponent<platform::MeshRenderer>());
        }
        // The middle of the floor of the 10 x 10 x 10 cube. The matrix is calculated with the
        // model at this same place, so the model fits the cells left free for it.
        model->transform()->localPosition({5, 0, 5});
    }
    const ResourceProvider& provider = Imports().resources;
    if (isSculptor) {
        treasureMatrix = provider.LoadSculptorTreasureMatrix(real.name);
    } else {
        // The matrices of a level live in the folder of its world.
        treasureMatrix = provider.LoadWorldTreasureMatrix(
            Imports().worlds.InternalName(Imports().flow.CurrentWorldIndex()), real.name);
    }
    if (!treasureMatrix) {
        platform::Log::Error("the treasure '" + real.name +
                             "' has no valid matrix; the cube is not built");
        finished = true;
        return false;
    }
    // Needs the matrix checked above, since CreateBoomBox uses it without a test of its own.
    CreateBoomBox(material);
    // Half the cube's side back in x and z: in an unturned, unscaled group the model's point (5,
    // 0, 5) comes to lie at the parent's origin.
    if (platform::Transform* group = transformBlockGroup.Get())
        group->localPosition({-5, 0, -5});
    int r = platform::Random::Range(0, 4);
    // Gives 0, 90, 180 or 270 degrees; r = 3, for example, gives 270.
    treasureRotation = 90.0f * r;
    if (platform::Transform* container = transformBlockGroupContainer.Get())
        container->Rotate({0, treasureRotation, 0}, false);
    // Cleared last, so blows and picks count only once the whole puzzle is in place.
    finished = false;
    return true;
}

void VoxelDestructionController::CreateBoomBox(
    const std::shared_ptr<platform::Material>& material) {
    platform::GameObject* container =
        platform::GameObject::Create("voxelContainer", transformBoomBox.Get());
    container->transform()->localPosition({0, 0, 0});
    container->transform()->localRotation(platform::Quaternion::identity());
    voxelContainer = container;
    // The stone is drawn as one mesh of the faces no other stone covers; the voxels stay
    // objects with their colliders, and the mesh follows them as they break.
    auto* grid = container->AddComponent<platform::VoxelGridRenderer>();
    // Forgets the voxels of an earlier cube, so that VoxelOf cannot find them in cells that now
    // stay empty.
    voxelGrid = {};
    const int n = GameTools::CUBE_COUNT;
    grid->size(n, n, n);
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            for (int z = 0; z < n; ++z) {
                // The treasure's own cells get no voxel, which leaves a hollow in the stone just
                // where the model stands.
                if (treasureMatrix->HasBlock(x, y, z))
                    continue;
                platform::GameObject* voxel =
                    platform::Instantiate(voxelTemplate, container->transform());
                if (!voxel)
                    continue;
                // IndexToWorld gives the centre of the cell, and half a unit down is its floor:
                // cell (2, 3, 4) has its centre at (2.5, 3.5, 4.5) and its voxel at (2.5, 3, 4.5).
                // VoxelOf undoes this shift, so the two must change together.
                voxel->transform()->localPosition(GameTools::IndexToWorld(x, y, z) +
                                                  Vector3(0, -0.5f, 0));
                auto* renderer = voxel->GetComponent<platform::MeshRenderer>();
                if (material)
                    GameTools::SetMaterial(renderer, material);
                if (renderer)
                    grid->Add(renderer, x, y, z);
                if (Voxel* v = voxel->GetComponent<Voxel>()) {
                    // Each cell gets its own number: (2, 3, 4) becomes 234 and (9, 9, 9) becomes
                    // 999. VoxelOf computes the same number from a position.
                    v->cell = (x * 10 + y) * 10 + z;
                    voxelGrid[v->cell] = v;
                }
            }
        }
    }
}

// Finds the voxel of a collider from its position in the cube, which saves a component search for
// each voxel a blow touches. Whatever does not fit the grid falls through to that search, which
// may give null.
Voxel* VoxelDestructionController::VoxelOf(platform::Collider* collider) const {
    platform::Transform* t = collider->transform();
    platform::GameObject* container = voxelContainer.Get();
    if (container && t->parent() == container->transform()) {
        // Voxels stand on the floor of their cell: (x + 0.5, y, z + 0.5).
        Vector3 p = t->localPosition();
        // The half unit lifts y from the cell's floor to its centre. Without it, a height of
        // 2.9999 instead of 3 would be cut to cell 2.
        int x = GameTools::WorldToIndex(p.x), y = GameTools::WorldToIndex(p.y + 0.5f),
            z = GameTools::WorldToIndex(p.z);
        const int n = GameTools::CUBE_COUNT;
        // Coordinates just below zero become -1 and not 0, so a position outside the cube fails
        // this test and does not pass for cell 0.
        if (x >= 0 && y >= 0 && z >= 0 && x < n && y < n && z < n) {
            Voxel* v = voxelGrid[(x * 10 + y) * 10 + z].Get();
            // The slot counts only if its voxel sits on the very object that was hit.
            if (v && v->gameObject() == collider->gameObject())
                return v;
        }
    }
    return collider->gameObject()->GetComponent<Voxel>();
}

void VoxelDestructionController::LoadSolutions(const std::vector<Solution>& solutions,
                                               std::function<void()> onCorrectSolution,
                                               std::function<void()> onIncorrectSolution,
                                               std::function<void()> onButtonNext) {
    std::vector<platform::Sprite> sprites;
    // The pictures keep the order of the solutions, so index 0 is still the right one.
    for (const Solution& s : solutions)
        sprites.push_back(s.Second());
    if (PuzzleUi* ui = Ui()) {
        if (isSculptor)
            ui->ShowSculptorSolutions();
        else
            ui->ShowLevelSolutions();
    }
    InitializeSolutions(sprites, std::move(onCorrectSolution), std::move(onIncorrectSolution),
                        std::move(onButtonNext));
}

void VoxelDestructionController::InitializeSolutions(const std::vector<platform::Sprite>& sprites,
                                                     std::function<void()> onSelectCorrect,
                                                     std::function<void()> onSelectIncorrect,
                                                     std::function<void()> onButtonNext) {
    callbackOnButtonNext = std::move(onButtonNext);
    platform::Transform* container = solutionsContainer.Get();
    // Without a container there are no buttons, and the pick callbacks are dropped.
    if (!container)
        return;
    // The old buttons go at the end of the frame; they leave the container now, so the shuffle
    // below reorders only this puzzle's buttons (a new puzzle may be built in the same frame).
    std::vector<platform::Transform*> old;
    // Collected first, because taking a child out of the container changes the count and the
    // indexes this loop runs on.
    for (int i = 0; i < container->childCount(); ++i)
        old.push_back(container->GetChild(i));
    for (platform::Transform* child : old)
        child->SetParent(nullptr, false);
    for (platform::Transform* child : old)
        platform::Destroy(child->gameObject());
    // A pick is final: the first one ends the puzzle, and whatever shows the pictures again
    // afterwards (a menu, a state change, a test's click) gets no second result.
    auto handler = [this, onSelectCorrect = std::move(onSelectCorrect),
                    onSelectIncorrect = std::move(onSelectIncorrect)](bool correct) {
        if (finished || picked)
            return;
        // The state is settled before the callback runs, so a callback that leads to another press
        // finds the pick already made.
        picked = true;
        pickedRight = correct;
        finished = true;
        if (correct) {
            if (onSelectCorrect)
                onSelectCorrect();
        } else if (onSelectIncorrect) {
            onSelectIncorrect();
        }
    };
    for (size_t i = 0; i < sprites.size(); ++i) {
        platform::GameObject* button = platform::Instantiate(treasureSolutionTemplate, container);
        if (!button)
            continue;
        // Each button holds its own copy of the handler, but all copies test the flags of this one
        // controller, so a pick on one button closes the others too. Only the button at index 0
        // reports a right pick.
        if (auto* solution = button->GetComponent<TreasureSolutionButton>())
            solution->InitializeButton(this, i == 0, sprites[i], handler);
    }
    // Must come after the loop, which depends on the right picture being first; without the
    // shuffle it would also be shown first.
    framework::MireloTools::ShuffleChildren(container);
}

// Counts a touch as a tap when it both begins and ends off the UI's claim within the click time. A
// hold of 300 ms is a tap if the limit is 500 ms, one of 500 ms is not. Two fingers lifted in the
// same frame give two blows.
void VoxelDestructionController::ProcessInput(bool consumeHammer) {
    std::vector<platform::Vector2> taps;
    int count = std::min(platform::Input::touchCount(), MAX_ALLOWED_TOUCHES);
    // Only the first touches are looked at, but each is timed from its own start: a finger's
    // place in the list shifts when an earlier finger lifts.
    double now = platform::Time::realtimeAsDouble();
    for (int i = 0; i < count; ++i) {
        platform::Touch touch = platform::Input::GetTouch(i);
        if (touch.phase == platform::TouchPhase::Began) {
            // A touch that lands on the UI (a button, a panel, the tutorial's dimming) is the
            // UI's, never a blow on the cube behind it.
            if (!platform::EventSystem::current().IsPointerOverGameObject(touch.fingerId))
                lastDownTime[touch.fingerId] = now;
        } else if (touch.phase == platform::TouchPhase::Ended ||
                   touch.phase == platform::TouchPhase::Canceled) {
            // No start time means that the touch began on the UI, before this puzzle or beyond the
            // touch limit; it is ignored.
            auto down = lastDownTime.find(touch.fingerId);
            if (down == lastDownTime.end())
                continue;
            // A microsecond of slack: frame times are sums of steps, and a hold of exactly half
            // a second must not read as a hair shorter.
            bool quick = (now - down->second) * 1000.0 < CLICK_TIME_MS - 0.001;
            // Erased for slow and cancelled touches as well, so that a later touch with the same
            // finger id does not inherit an old start.
            lastDownTime.erase(down);
            if (quick && touch.phase == platform::TouchPhase::Ended)
                taps.push_back(touch.position);
        }
    }
    // Blows are dealt only after the loop, when the start times of all touches looked at are up to
    // date.
    for (platform::Vector2 tap : taps)
        OnScreenClick(Vector3(tap), consumeHammer);
}

// Acts on the first collider under the tap, so a coin or the treasure behind a voxel is out of
// reach until that voxel is gone. Pop-ups, tutorials and scene fades block the tap entirely.
void VoxelDestructionController::OnScreenClick(Vector3 mousePosition, bool consumeHammer) {
    PuzzleUi* ui = Ui();
    if ((ui && (ui->IsShowingPopUp() || ui->IsShowingTutorial())) || Imports().app.IsFading())
        return;
    platform::Camera* camera = platform::Camera::main();
    if (!camera)
        return;
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(camera->ScreenPointToRay(mousePosition), hit,
                                    platform::Physics::Infinity,
                                    platform::Physics::DefaultRaycastLayers))
        return;
    platform::Collider* collider = hit.collider.Get();
    if (!collider)
        return;
    platform::GameObject* hitObject = collider->gameObject();
    // Limits blows on voxels only; coins and the sculptor treasure react without a hammer.
    bool allowed = !consumeHammer || (itemInventory && itemInventory->HasHammers());

    if (hitObject->CompareTag(Tags::VOXEL) && allowed && !finished) {
        int broken = 0;
        // One blow breaks the voxels within hitRadius of the point that was hit, not just the one
        // under the finger.
        for (platform::Collider* c : platform::Physics::OverlapSphere(
                 hit.point, hitRadius, platform::Physics::DefaultRaycastLayers)) {
            // Breaking a voxel destroys its object at once, so a collider in this list may have
            // died earlier in the loop; the test for life has to come first.
            if (!c->IsAlive() || !c->gameObject()->CompareTag(Tags::VOXEL))
                continue;
            if (Voxel* voxel = VoxelOf(c)) {
                // All voxels of the blow get the same hit, so their bursts face the same way.
                voxel->ExplodeVoxel(hit);
                ++broken;
            }
        }
        // A blow costs one use however many voxels it breaks: five broken voxels still count as
        // one. A blow that breaks none costs nothing.
        if (broken > 0) {
            if (CameraShake* shake = cameraShake.Get())
                shake->Shake(0.01f, 0.4f);
            if (consumeHammer && itemInventory) {
                platform::PrefsBatch blow;  // the use and its statistics: one action
                // Read before OnHammerUsed, because the question is whether this blow takes the
                // last use.
                const bool lastUse = itemInventory->CurrentHammerUsesLeft() == 1;
                itemInventory->OnHammerUsed();
                if (lastUse)
                    RubblexAudioManager::PlayHammerWorn();
                Imports().progress.StatsIncHammerHits();
                ++hammersUsedInLevel;
                // From the fourth paid blow on, each blow asks for the tutorial; the UI makes sure
                // that it is shown only once.
                if (hammersUsedInLevel >= 4 && !isSculptor)
                    if (ui)
                        ui->ShowTutorialIfNotMade("SelectSolution", 1.0f);
            }
            if (ui)
                ui->UpdateItems();
        }
    } else if (hitObject->CompareTag(Tags::COIN)) {
        // The tagged collider may sit on a child of the coin, so the parents are searched as well.
        if (Coin* coin = hitObject->GetComponentInParent<Coin>())
            coin->Collect();
    } else if (hitObject->CompareTag(Tags::TREASURE) && isSculptor) {
        if (Treasure* t = treasure.Get())
            t->OnSculptorHit();
    }
}

void VoxelDestructionController::ShowExplosion() {
    if (Imports().progress.ReducedMotion())
        return;  // no screen-filling burst for a player who asked for less motion
    if (platform::GameObject* effect = solutionExplosion.Get())
        effect->SetActive(true);
}

// Ends the puzzle with the treasure laid bare: the remaining stone goes at once. The menu button
// stays unless the caller asks to hide it.
void VoxelDestructionController::OnClear(bool hideMenuButton) {
    finished = true;
    DestroyVoxelContainer();
    RubblexAudioManager::PlayTreasureCorrect();
    ShowExplosion();
    if (PuzzleUi* ui = Ui()) {
        if (isSculptor)
            ui->HideSculptorSolutions();
        else
            ui->HideLevelSolutions();
        if (hideMenuButton)
            ui->HideMenuButton();
    }
}

// Unlike OnClear, this leaves the stone standing and hides the menu button in every case where
// there is a UI.
void VoxelDestructionController::OnFailed() {
    finished = true;
    RubblexAudioManager::PlayTreasureIncorrect();
    ShowExplosion();
    if (PuzzleUi* ui = Ui()) {
        if (isSculptor)
            ui->HideSculptorSolutions();
        else
            ui->HideLevelSolutions();
        ui->HideMenuButton();
    }
}

// The voxels are children of the container and go with it. Calling this again, or before a cube
// was built, does nothing.
void VoxelDestructionController::DestroyVoxelContainer() {
    if (platform::GameObject* container = voxelContainer.Get())
        platform::DestroyImmediate(container);
    voxelContainer = nullptr;
}

bool VoxelDestructionController::HasTreasure(int x, int y, int z) const {
    return treasureMatrix && treasureMatrix->HasBlock(x, y, z);
}

// Both markers, -1 for an unknown colour and -2 for no block, become 0, as does a missing matrix.
// Since 0 is also a real colour, HasTreasure has to tell whether the cell is occupied.
int VoxelDestructionController::GetTreasureColorIndex(int x, int y, int z) const {
    if (!treasureMatrix)
        return 0;
    int v = treasureMatrix->GetBlockColorIndex(x, y, z);
    return v < 0 ? 0 : v;
}

void VoxelDestructionController::AllowFlash(bool allow) {
    // The Treasure component is added in sculptor mode only; without one this does nothing.
    if (Treasure* t = treasure.Get())
        t->EnableFlash(allow);
}

// Counts the container's children, which are the voxels still standing, as broken ones are
// destroyed at once. A treasure of 120 cells starts with 1000 - 120 = 880.
int VoxelDestructionController::NumberOfVoxels() const {
    platform::GameObject* container = voxelContainer.Get();
    return container ? container->transform()->childCount() : 0;
}

}  // namespace game

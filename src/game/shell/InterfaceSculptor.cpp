/*
 * Runs a scene of plaster puzzles played in series. Building a puzzle hands the destruction
 * controller three callbacks, for a right pick, a wrong pick and the next button. A right pick
 * raises the step count and starts a routine that reveals the treasure in stages and then picks
 * the next UI state; a wrong pick sets the count back to 0. Both paths share that count, and the
 * reveal reads it only at its end, about two and a half seconds later. The next button clears the
 * old puzzle away before it builds another.
 */
#include "game/shell/InterfaceSculptor.h"

#include "game/progress/RubblexApp.h"
#include "game/progress/RubblexAudioManager.h"
#include "game/puzzle/ResourceProvider.h"
#include "game/puzzle/VoxelDestructionController.h"
#include "game/shell/TutorialManager.h"
#include "game/shell/UiController.h"
#include "platform/core/GameObject.h"
#include "platform/random/Random.h"

namespace game {

void InterfaceSculptor::Start() {
    UiController* ui = uiController.Get();
    TutorialManager& tutorials = Imports().tutorials;
    tutorials.InitializeForScene(ui);
    if (ui) {
        ui->InitializeUi(nullptr, nullptr, nullptr, this, nullptr, nullptr);
        ui->SetUiState(UiState::SculptorDefault);
    }
    CreateSculptorBoomBox();
    // Reset before the refresh below, so a UI that reads the count finds 0.
    numCompletedSteps = 0;
    if (ui)
        ui->UpdateUi();
    RubblexAudioManager::PlayBackgroundSculptor();
    tutorials.ShowTutorialIfNotMade(TutorialManager::TUTORIAL_SCULPTOR, 1.0f);
    Imports().app.OnSceneStarted(this);
}

void InterfaceSculptor::Update() {
    InterfaceScene::Update();
    if (VoxelDestructionController* vdc = voxelDestructionController.Get())
        vdc->ProcessInput(false);
}

void InterfaceSculptor::OnSceneReturned() {
    if (UiController* ui = uiController.Get())
        ui->OnSceneReturned();
    RubblexAudioManager::PlayBackgroundSculptor();
    InterfaceScene::OnSceneReturned();
}

void InterfaceSculptor::CreateSculptorBoomBox() {
    std::vector<Solution> solutions = Imports().resources.GetRandomSculptorSolutions(NUM_SOLUTIONS);
    VoxelDestructionController* vdc = voxelDestructionController.Get();
    if (!vdc)
        return;
    // The callbacks capture a bare this, so they may run only while this scene object lives.
    vdc->InitializeVoxelDestructionController(
        true, solutions, [this] { OnSculptorClear(); }, [this] { OnSculptorFailed(); },
        [this] { OnButtonNext(); }, materialPlaster);
    vdc->SetTreasureMaterial(materialPlaster);
    // Undoes the AllowFlash(false) that OnSculptorClear left behind after the puzzle before.
    vdc->AllowFlash(true);
}

void InterfaceSculptor::OnSculptorClear() {
    VoxelDestructionController* vdc = voxelDestructionController.Get();
    if (vdc)
        vdc->OnClear(false);
    UiController* ui = uiController.Get();
    if (ui)
        ui->SetUiState(UiState::SculptorInterSteps);
    // Raised before UpdateProgress, so the refreshed UI can already show this step, and before the
    // routine that compares it with 3.
    ++numCompletedSteps;
    UpdateProgress();
    if (vdc)
        vdc->AllowFlash(false);
    StartRoutine(CoUnveilTreasure());
}

// The fixed waits add up to 2.5 seconds, with the colour change on top. The controller is fetched
// anew after each wait because it may be gone by then; its stages are then skipped, but the count
// and the UI state are still handled.
platform::Routine InterfaceSculptor::CoUnveilTreasure() {
    co_await platform::WaitForSeconds(0.5f);
    if (VoxelDestructionController* vdc = voxelDestructionController.Get())
        vdc->SwitchToVoxelsCubeTreasure();
    co_await platform::WaitForSeconds(0.5f);
    if (VoxelDestructionController* vdc = voxelDestructionController.Get())
        co_await vdc->TransformCubeColors();
    co_await platform::WaitForSeconds(0.5f);
    if (VoxelDestructionController* vdc = voxelDestructionController.Get()) {
        vdc->SwitchToRealTreasure();
        vdc->ShowTreasure(true);
        vdc->SetTreasureMaterial(materialOriginal);
    }
    co_await platform::WaitForSeconds(1.0f);
    UiController* ui = uiController.Get();
    // On the third right pick in a row the count goes from 2 to 3, the reward is drawn and the
    // count returns to 0. With a count of 1 or 2 the series simply goes on.
    if (numCompletedSteps == 3) {
        lastRewardCoins = platform::Random::Range(REWARD_COINS_MIN, REWARD_COINS_MAX);
        if (ui)
            ui->RewardSculptorCoins(lastRewardCoins);
        numCompletedSteps = 0;
        if (ui)
            ui->SetUiState(UiState::SculptorNextAndExit);
    } else if (ui) {
        ui->SetUiState(UiState::SculptorNext);
    }
}

void InterfaceSculptor::OnSculptorFailed() {
    if (VoxelDestructionController* vdc = voxelDestructionController.Get())
        vdc->OnFailed();
    StartRoutine(SculptorPunishment());
}

platform::Routine InterfaceSculptor::SculptorPunishment() {
    // Dropped ahead of the wait, so the series has ended before the UI offers the next puzzle.
    numCompletedSteps = 0;
    co_await platform::WaitForSeconds(0.5f);
    if (UiController* ui = uiController.Get())
        ui->SetUiState(UiState::SculptorNextAndExit);
}

void InterfaceSculptor::OnButtonNext() {
    // A reward still on show goes now: its end would otherwise take the new puzzle's state.
    if (UiController* ui = uiController.Get())
        ui->HideRewardSculptorCoins();
    if (VoxelDestructionController* vdc = voxelDestructionController.Get()) {
        vdc->DestroyVoxelContainer();
        vdc->DestroyTreasure();
        // Only deactivated, unlike the container and the treasure, which are destroyed.
        if (platform::GameObject* effect = vdc->solutionExplosion.Get())
            effect->SetActive(false);
    }
    CreateSculptorBoomBox();
    if (UiController* ui = uiController.Get())
        ui->SetUiState(UiState::SculptorDefault);
}

void InterfaceSculptor::UpdateProgress() {
    if (UiController* ui = uiController.Get())
        ui->UpdateUi();
}

}  // namespace game

/*
 * Runs a level from its start to its result. Start hands the VoxelDestructionController its
 * solutions and callbacks, and Update passes input to it each frame. A cleared stage comes back
 * through OnStageClear, which stores the progress, and a failed one through OnLevelFailed, which
 * starts Punishment. Both paths end by putting the UI in the LevelNext state.
 */
#include "game/puzzle/InterfaceLevel.h"

#include "framework/audio/RubblexAudioManager.h"
#include "game/progress/RubblexApp.h"
#include "game/puzzle/VoxelDestructionController.h"
#include "game/shell/TutorialManager.h"
#include "game/shell/UiController.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"

namespace game {

void InterfaceLevel::Start() {
    UiController* ui = uiController.Get();
    TutorialManager::SetUiController(ui);
    RubblexApp* app = RubblexApp::Instance();
    std::vector<Solution> solutions = app ? app->CurrentLevelSolutions() : std::vector<Solution>{};
    if (ui)
        ui->SetUiState(UiState::LevelDefault);
    if (VoxelDestructionController* vdc = voxelDestructionController.Get()) {
        // The callbacks capture this component, so it must still exist whenever the controller
        // calls them.
        vdc->InitializeVoxelDestructionController(
            false, solutions, [this] { OnStageClear(); }, [this] { OnLevelFailed(); },
            [] { RubblexApp::LoadWorldScene(); }, nullptr);
    }
    framework::RubblexAudioManager::PlayBackgroundLevel();
    TutorialManager::ShowTutorialIfNotMade("Break", 1.0f);
    // Taken at the end of the setup, so the level time does not include it.
    startTime = platform::Time::realtimeSinceStartup();
}

void InterfaceLevel::Update() {
    // The back key closes the top pop-up (the level menu).
    if (platform::Input::GetKeyDown(platform::KeyCode::Escape))
        if (UiController* ui = uiController.Get(); ui && ui->IsShowingPopUp())
            ui->OnCancel();
    if (VoxelDestructionController* vdc = voxelDestructionController.Get())
        vdc->ProcessInput(true);
}

void InterfaceLevel::OnStageClear() {
    RubblexApp::StatsUpdateSmallestLevelTime(platform::Time::realtimeSinceStartup() - startTime);
    RubblexApp* app = RubblexApp::Instance();
    int world = app ? app->CurrentWorldIndex() : 0;
    int level = app ? app->CurrentLevelIndex() : 0;
    // A level that gives a key raises the stored count of its world by one, from 2 to 3 for
    // example.
    if (app && app->CurrentLevelGivesKey())
        RubblexApp::SetNumberOfKeys(world, RubblexApp::GetNumberOfKeys(world) + 1);
    RubblexApp::SetLevelClear(world, level, true);
    RubblexApp::StatsIncLevelsClear();
    if (VoxelDestructionController* vdc = voxelDestructionController.Get())
        vdc->OnClear(true);
    if (UiController* ui = uiController.Get())
        ui->SetUiState(UiState::LevelNext);
}

void InterfaceLevel::OnLevelFailed() {
    if (VoxelDestructionController* vdc = voxelDestructionController.Get())
        vdc->OnFailed();
    RubblexApp::StatsIncLevelsFailed();
    StartRoutine(Punishment());
}

// Takes hammer uses from the player one at a time, with a short wait between them so that the
// items bar counts down visibly. Without an inventory the loop is skipped, but the UI still moves
// on.
platform::Routine InterfaceLevel::Punishment() {
    co_await platform::WaitForSeconds(0.5f);
    RubblexApp* app = RubblexApp::Instance();
    ItemInventory* inventory = app ? app->GetItemInventory() : nullptr;
    for (int i = 0; inventory && i < ItemInventory::HAMMER_NUMBER_OF_USES; ++i) {
        // Tested before each use, so a player with fewer uses left than the penalty loses just
        // those.
        if (inventory->GetTotalNumberOfHammerUses() <= 0)
            break;
        inventory->OnHammerUsed();
        // The UI is looked up again on each pass, because it may have gone during the wait.
        if (UiController* ui = uiController.Get())
            ui->UpdateItems();
        co_await platform::WaitForSeconds(0.1f);
    }
    if (UiController* ui = uiController.Get())
        ui->SetUiState(UiState::LevelNext);
}

}  // namespace game

#include "game/shell/InterfaceLevel.h"

#include "game/map/PlayerController.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/RubblexAudioManager.h"
#include "game/progress/WorldInfo.h"
#include "game/progress/WorldInfoList.h"
#include "game/puzzle/VoxelDestructionController.h"
#include "game/shell/TutorialManager.h"
#include "game/shell/UiController.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Time.h"

namespace game {

void InterfaceLevel::Start() {
    UiController* ui = uiController.Get();
    TutorialManager& tutorials = Imports().tutorials;
    tutorials.InitializeForScene(ui);
    SceneFlow& flow = Imports().flow;
    std::vector<Solution> solutions = flow.CurrentLevelSolutions();
    if (ui) {
        ui->InitializeUi(nullptr, nullptr, this, nullptr, nullptr, nullptr);
        ui->SetUiState(UiState::LevelDefault);
    }
    if (VoxelDestructionController* vdc = voxelDestructionController.Get()) {
        vdc->InitializeVoxelDestructionController(
            false, solutions, [this] { OnStageClear(); }, [this] { OnLevelFailed(); },
            [&flow] { flow.LoadWorldScene(); }, nullptr);
    }
    RubblexAudioManager::PlayBackgroundLevel();
    tutorials.ShowTutorialIfNotMade(TutorialManager::TUTORIAL_BREAK, 1.0f);
    startTime = platform::Time::realtimeAsDouble();
    Imports().app.OnSceneStarted(this);
}

void InterfaceLevel::Update() {
    // The back key: the scene's pop-ups here, the menu states in the common UI.
    InterfaceScene::Update();
    if (VoxelDestructionController* vdc = voxelDestructionController.Get())
        vdc->ProcessInput(true);
}

void InterfaceLevel::OnSceneBack() {
    UiController* ui = uiController.Get();
    if (ui && ui->GetUiState() == UiState::LevelDefault && !ui->IsPuzzlePicked() &&
        !ui->HandledBackThisFrame() && !ui->IsShowingTutorial() && !Imports().app.IsFading())
        ui->OnMenu();
}

void InterfaceLevel::OnSceneReturned() {
    if (UiController* ui = uiController.Get())
        ui->OnSceneReturned();
    RubblexAudioManager::PlayBackgroundLevel();
    InterfaceScene::OnSceneReturned();
}

void InterfaceLevel::OnStageClear() {
    platform::PrefsBatch reward;  // the time, the key, the clear and its statistics: one action
    const ProgressStore& progress = Imports().progress;
    progress.StatsUpdateSmallestLevelTime(
        static_cast<float>(platform::Time::realtimeAsDouble() - startTime));
    const SceneFlow& flow = Imports().flow;
    int world = flow.CurrentWorldIndex();
    int level = flow.CurrentLevelIndex();
    WorldInfo* info = Imports().worlds.GetWorldInfo(world);
    bool givesKey = flow.CurrentLevelGivesKey();
    if (givesKey) {
        if (info)
            info->OnKeyReceived();
        else
            progress.SetNumberOfKeys(
                world, platform::Mathf::SaturatingAdd(progress.GetNumberOfKeys(world), 1));
    }
    if (!progress.IsLevelClear(world, level) && info)
        info->OnLevelClear();
    progress.SetLevelClear(world, level, true);
    progress.StatsIncLevelsClear();
    VoxelDestructionController* vdc = voxelDestructionController.Get();
    if (vdc)
        vdc->OnClear(true);
    PlaceOnClearedLevel(info, level);
    if (UiController* ui = uiController.Get()) {
        if (givesKey)
            ui->RewardLevelKeyAndCoins(vdc);
        else
            ui->RewardLevelCoins(vdc);
    }
}

void InterfaceLevel::PlaceOnClearedLevel(const WorldInfo* info, int level) {
    SceneFlow& flow = Imports().flow;
    if (!flow.LastLevelPlacement())
        return;  // the level was opened without the map: there is no placement to move
    if (!info || level < 0 || level >= static_cast<int>(info->LevelCoordinates().size())) {
        // The map records its level nodes when its scene starts; until then the placement
        // stays where the map put it (on the level it was entered from).
        platform::Log::Warning("level " + std::to_string(level) +
                               " has no recorded position on its map; the placement stays");
        return;
    }
    // Beside the treasure that now stands on the node, where the figure stood to enter it.
    flow.LastLevelPlacement(PlayerController::StandBeside(*flow.LastLevelPlacement(),
                                                          info->GetLevelCoordinates(level)));
}

void InterfaceLevel::OnLevelFailed() {
    if (VoxelDestructionController* vdc = voxelDestructionController.Get())
        vdc->OnFailed();
    // The whole punishment is taken now, with the failure, as one action: leaving the level,
    // the settings or a closed window during the drain cannot keep any of it.
    ItemInventory* inventory = Imports().app.GetItemInventory();
    ItemInventory::Hammers before = inventory ? inventory->HeldHammers() : ItemInventory::Hammers{};
    int taken = 0;
    {
        platform::PrefsBatch punishment;
        Imports().progress.StatsIncLevelsFailed();
        if (inventory)
            taken = inventory->TakeUses(ItemInventory::HAMMER_NUMBER_OF_USES);
    }
    if (UiController* ui = uiController.Get())
        ui->ShowItemsHammers(before);
    StartRoutine(Punishment(before, taken));
}

platform::Routine InterfaceLevel::Punishment(ItemInventory::Hammers shown, int uses) {
    // The bar drains visibly, one use a step, from what the player had to what is left.
    co_await platform::WaitForSeconds(0.5f);
    for (int i = 0; i < uses; ++i) {
        shown = ItemInventory::AfterOneUse(shown);
        if (UiController* ui = uiController.Get())
            ui->ShowItemsHammers(shown);
        co_await platform::WaitForSeconds(0.1f);
    }
    if (UiController* ui = uiController.Get())
        ui->SetUiState(UiState::LevelNext);
}

}  // namespace game

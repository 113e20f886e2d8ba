/*
 * Fills the universe map's two panels and starts the scene changes from their buttons. The menu
 * takes its coins and hammer life from the UI and life controllers, while the play panel describes
 * the world at the flow's current index. That index must be set before the panel is filled.
 */
#include "game/shell/UiUniverseController.h"

#include "framework/app/Scenes.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/RubblexAudioManager.h"
#include "game/progress/WorldInfo.h"
#include "game/progress/WorldInfoList.h"
#include "game/shell/UiController.h"
#include "game/shell/UiLifeController.h"
#include "platform/ui/Text.h"

namespace game {

void UiUniverseController::FillMenu() {
    UiController* ui = uiController.Get();
    if (platform::Text* coins = textMenuNumCoins.Get(); coins && ui)
        ui->FillCoins(coins);
    if (UiLifeController* life = uiMenuLifeController.Get())
        life->FillLife();
}

void UiUniverseController::FillPlay() {
    WorldInfo* info = Imports().worlds.GetWorldInfo(Imports().flow.CurrentWorldIndex());
    UiController* ui = uiController.Get();
    // With no world at the index, the name, progress and keys all keep their earlier content.
    if (!info)
        return;
    if (platform::Text* name = textPlayName.Get())
        name->text = info->GetPublicWorldName();
    if (platform::Text* progress = textProgress.Get(); progress && ui)
        ui->FillProgress(progress);
    // Fills the play panel's own key container, not the keysContainer inherited from
    // UiScenePanels.
    if (platform::Transform* keys = playKeysContainer.Get(); keys && ui)
        ui->FillKeysPanel(keys, info);
}

void UiUniverseController::OnPlayWorld() {
    RubblexAudioManager::PlayClick();
    Imports().flow.LoadWorldScene();
}

void UiUniverseController::OnMoreCoins() {
    RubblexAudioManager::PlayClick();
    Imports().flow.LoadRubblexScene(framework::Scenes::SCULPTOR);
}

}  // namespace game

#include "game/shell/UiShopController.h"

#include "framework/app/Scenes.h"
#include "framework/audio/RubblexAudioManager.h"
#include "game/progress/RubblexApp.h"
#include "game/puzzle/UiLifeController.h"
#include "game/shell/UiController.h"

namespace game {

void UiShopController::FillMenu() {
    if (UiLifeController* life = uiMenuLifeController.Get())
        life->FillLife();
}

void UiShopController::OnMenuResume() {
    if (UiController* ui = uiController.Get())
        ui->OnCancel();
}

void UiShopController::OnMenuExitToWorld() {
    framework::RubblexAudioManager::PlayClick();
    Imports().flow.LoadWorldScene();
}

void UiShopController::OnMoreCoins() {
    framework::RubblexAudioManager::PlayClick();
    Imports().flow.LoadRubblexScene(framework::Scenes::SCULPTOR);
}

}  // namespace game

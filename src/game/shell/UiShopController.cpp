/*
 * Refreshes the hammer-life display when the shop's menu is filled, and turns its buttons into a
 * cancel or a scene change.
 */
#include "game/shell/UiShopController.h"

#include "framework/app/Scenes.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/RubblexAudioManager.h"
#include "game/shell/UiController.h"
#include "game/shell/UiLifeController.h"

namespace game {

// Reads the inventory again on each call, so the bar follows hammers bought or used since the last
// one.
void UiShopController::FillMenu() {
    if (UiLifeController* life = uiMenuLifeController.Get())
        life->FillLife();
}

void UiShopController::OnMenuResume() {
    if (UiController* ui = uiController.Get())
        ui->OnCancel();
}

void UiShopController::OnMenuExitToWorld() {
    RubblexAudioManager::PlayClick();
    Imports().flow.LoadWorldScene();
}

void UiShopController::OnMoreCoins() {
    RubblexAudioManager::PlayClick();
    Imports().flow.LoadRubblexScene(framework::Scenes::SCULPTOR);
}

}  // namespace game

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
    RubblexApp* app = RubblexApp::Instance();
    WorldInfoList* worlds = WorldInfoList::Instance();
    WorldInfo* info = worlds && app ? worlds->GetWorldInfo(app->CurrentWorldIndex()) : nullptr;
    UiController* ui = uiController.Get();
    if (!info)
        return;
    if (platform::Text* name = textPlayName.Get())
        name->text = info->GetPublicWorldName();
    if (platform::Text* progress = textProgress.Get(); progress && ui)
        ui->FillProgress(progress);
    if (platform::Transform* keys = playKeysContainer.Get(); keys && ui)
        ui->FillKeysPanel(keys, info);
}

void UiUniverseController::OnPlayWorld() {
    RubblexAudioManager::PlayClick();
    RubblexApp::LoadWorldScene();
}

void UiUniverseController::OnMoreCoins() {
    RubblexAudioManager::PlayClick();
    RubblexApp::LoadRubblexScene(framework::Scenes::SCULPTOR);
}

}  // namespace game

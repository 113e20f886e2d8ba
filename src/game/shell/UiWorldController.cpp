/*
 * Fills the world map's menu and play-level panel from the flow's current world and level, and
 * leads from its buttons to other scenes. Both fill methods look the world up afresh, so the
 * indices must be set before a panel is shown. The scene buttons all go through LoadNewScene,
 * which releases the camera dolly first.
 */
#include "game/shell/UiWorldController.h"

#include "framework/app/Scenes.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/RubblexAudioManager.h"
#include "game/progress/WorldInfo.h"
#include "game/progress/WorldInfoList.h"
#include "game/shell/InterfaceWorld.h"
#include "game/shell/UiController.h"
#include "game/shell/UiLifeController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {
namespace {
WorldInfo* CurrentWorld(const GameImports& imports) {
    return imports.worlds.GetWorldInfo(imports.flow.CurrentWorldIndex());
}
}  // namespace

void UiWorldController::FillMenu() {
    WorldInfo* info = CurrentWorld(Imports());
    // Leaves the whole menu as it was, the universe button included, when there is no current
    // world.
    if (!info)
        return;
    if (platform::Text* title = textMenuTitle.Get())
        title->text = info->GetPublicWorldName();
    UiController* ui = uiController.Get();
    if (platform::Text* progress = textProgress.Get(); progress && ui)
        ui->FillProgress(progress);
    if (platform::Transform* keys = keysContainer.Get(); keys && ui)
        ui->FillKeysPanel(keys, info);
    // The way to the universe opens once the first world is clear, whichever world is on show.
    if (platform::GameObject* button = universeButton.Get()) {
        button->SetActive(Imports().worlds.IsFirstWorldClear());
    }
}

void UiWorldController::FillPlay() {
    WorldInfo* info = CurrentWorld(Imports());
    // A missing world skips the name alone; hammer life and key badge are still brought up to
    // date.
    if (platform::Text* name = textPlayName.Get(); name && info)
        name->text = info->GetLevelName(Imports().flow.CurrentLevelIndex());
    if (UiLifeController* life = uiPlayLifeController.Get())
        life->FillLife();
    if (platform::GameObject* key = keyBadge.Get())
        key->SetActive(Imports().flow.CurrentLevelGivesKey());
}

void UiWorldController::OnPlayLevel() {
    RubblexAudioManager::PlayClick();
    // The scene name depends on the world index alone; the chosen level is not passed here but
    // stays in the flow.
    LoadNewScene(framework::Scenes::GetLevelSceneName(Imports().flow.CurrentWorldIndex()));
}

void UiWorldController::OnUniverse() {
    RubblexAudioManager::PlayClick();
    LoadNewScene(framework::Scenes::UNIVERSE);
}

void UiWorldController::OnMoreCoins() {
    RubblexAudioManager::PlayClick();
    LoadNewScene(framework::Scenes::SCULPTOR);
}

void UiWorldController::OnShop() {
    RubblexAudioManager::PlayClick();
    LoadNewScene(framework::Scenes::SHOP);
}

void UiWorldController::LoadNewScene(const std::string& sceneName) {
    // The dolly is freed before the load is asked for. If the current scene is not a world map, or
    // there is none, the cast gives null and the load goes ahead without this step.
    if (auto* world = dynamic_cast<InterfaceWorld*>(Imports().app.CurrentInterfaceScene()))
        world->FreeDolly();
    Imports().flow.LoadRubblexScene(sceneName);
}

}  // namespace game

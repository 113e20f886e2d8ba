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
WorldInfo* CurrentWorld() {
    RubblexApp* app = RubblexApp::Instance();
    WorldInfoList* worlds = WorldInfoList::Instance();
    return worlds && app ? worlds->GetWorldInfo(app->CurrentWorldIndex()) : nullptr;
}
}  // namespace

void UiWorldController::FillMenu() {
    WorldInfo* info = CurrentWorld();
    if (!info)
        return;
    if (platform::Text* title = textMenuTitle.Get())
        title->text = info->GetPublicWorldName();
    UiController* ui = uiController.Get();
    if (platform::Text* progress = textProgress.Get(); progress && ui)
        ui->FillProgress(progress);
    if (platform::Transform* keys = keysContainer.Get(); keys && ui)
        ui->FillKeysPanel(keys, info);
    if (platform::GameObject* button = universeButton.Get()) {
        WorldInfoList* worlds = WorldInfoList::Instance();
        button->SetActive(worlds && worlds->IsFirstWorldClear());
    }
}

void UiWorldController::FillPlay() {
    RubblexApp* app = RubblexApp::Instance();
    WorldInfo* info = CurrentWorld();
    if (platform::Text* name = textPlayName.Get(); name && info && app)
        name->text = info->GetLevelName(app->CurrentLevelIndex());
    if (UiLifeController* life = uiPlayLifeController.Get())
        life->FillLife();
    if (platform::GameObject* key = keyBadge.Get())
        key->SetActive(app && app->CurrentLevelGivesKey());
}

void UiWorldController::OnPlayLevel() {
    RubblexAudioManager::PlayClick();
    RubblexApp* app = RubblexApp::Instance();
    LoadNewScene(framework::Scenes::GetLevelSceneName(app ? app->CurrentWorldIndex() : 0));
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
    framework::MireloApp* app = framework::MireloApp::Instance();
    if (auto* world = dynamic_cast<InterfaceWorld*>(app ? app->CurrentInterfaceScene() : nullptr))
        world->FreeDolly();
    RubblexApp::LoadRubblexScene(sceneName);
}

}  // namespace game

#include "game/shell/UiController.h"

#include "framework/app/MireloApp.h"
#include "framework/audio/RubblexAudioManager.h"
#include "game/puzzle/UiItemsController.h"
#include "game/puzzle/UiLevelController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"

namespace game {

void UiController::SetUiState(UiState state) {
    previousState = currentState;
    currentState = state;
    UpdateUi();
}

// Every panel's visibility follows from the state alone.
void UiController::UpdateUi() {
    const UiState s = currentState;
    bool itemsBar = s == UiState::UniverseDefault || s == UiState::WorldDefault ||
                    s == UiState::LevelDefault || s == UiState::ShopDefault ||
                    s == UiState::LevelNext;
    bool menu = s == UiState::UniverseDefault || s == UiState::WorldDefault ||
                s == UiState::LevelDefault || s == UiState::SculptorDefault ||
                s == UiState::ShopDefault;
    if (UiItemsController* items = uiItemsController.Get())
        items->Show(itemsBar);
    if (platform::GameObject* button = menuButton.Get())
        button->SetActive(menu);
    if (UiLevelController* level = uiLevelController.Get()) {
        level->ShowSolutions(s == UiState::LevelDefault);
        level->ShowLevelMenu(s == UiState::LevelMenu);
        level->ShowLevelComplete(s == UiState::LevelNext);
    }
    if (platform::GameObject* panel = sculptorSolutionsPanel.Get())
        panel->SetActive(s == UiState::SculptorDefault);
}

bool UiController::IsShowingTutorial() const {
    platform::Image* background = imageTutorialBackground.Get();
    return background && background->isActiveAndEnabled();
}

void UiController::ShowLevelSolutions() {
    if (UiLevelController* level = uiLevelController.Get())
        level->ShowSolutions(true);
}
void UiController::HideLevelSolutions() {
    if (UiLevelController* level = uiLevelController.Get())
        level->ShowSolutions(false);
}
void UiController::ShowSculptorSolutions() {
    if (platform::GameObject* panel = sculptorSolutionsPanel.Get())
        panel->SetActive(true);
}
void UiController::HideSculptorSolutions() {
    if (platform::GameObject* panel = sculptorSolutionsPanel.Get())
        panel->SetActive(false);
}
void UiController::HideMenuButton() {
    if (platform::GameObject* button = menuButton.Get())
        button->SetActive(false);
}
void UiController::UpdateItems() {
    if (UiItemsController* items = uiItemsController.Get())
        items->UpdateValues();
}

void UiController::OnMenu() {
    framework::RubblexAudioManager::PlayClick();
    if (platform::SceneManager::GetActiveScene().name().rfind("Level_", 0) == 0)
        SetUiState(UiState::LevelMenu);
}

void UiController::OnCancel() {
    framework::RubblexAudioManager::PlayClick();
    framework::MireloApp* app = framework::MireloApp::Instance();
    if (app && app->IsFading())
        return;
    if (IsShowingPopUp())
        SetUiState(previousState);
}

}  // namespace game

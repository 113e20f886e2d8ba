/*
 * Shows the level's panels: the key reward, the solution pictures, the completion panel and the
 * menu. UiController calls most of the show methods from its state, and the menu buttons here lead
 * back to it or on to the scene flow. The puzzle controller supplies the pick result, the solution
 * buttons and the action behind the next button.
 */
#include "game/shell/UiLevelController.h"

#include <cstdio>

#include "framework/text/AppTextProvider.h"
#include "framework/text/TextProvider.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/RubblexAudioManager.h"
#include "game/progress/WorldInfo.h"
#include "game/progress/WorldInfoList.h"
#include "game/puzzle/TreasureSolutionButton.h"
#include "game/puzzle/VoxelDestructionController.h"
#include "game/shell/PanelTools.h"
#include "game/shell/UiController.h"
#include "game/shell/UiLifeController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace game {

void UiLevelController::ShowRewardKey() {
    RubblexAudioManager::PlayReward();
    RubblexAudioManager::PlayKey();
    // The key is activated inside the panel before the panel itself, so it is already in place
    // when the panel appears.
    if (auto* key = containerRewardKey.Get())
        key->SetActive(true);
    if (auto* panel = panelReward.Get())
        panel->SetActive(true);
}

void UiLevelController::ShowSolutions(bool show) {
    if (auto* panel = solutionsPanel.Get())
        panel->SetActive(show);
}

void UiLevelController::ShowLevelComplete(bool show) {
    // The title is written only when showing, and before the panel goes on, so the old text
    // doesn't appear.
    if (show)
        ShowPickResult(textLevelCompleteTitle.Get(), voxelDestructionController.Get(), TEXT_FOUND,
                       TEXT_WRONG);
    if (auto* panel = levelCompletePanel.Get())
        panel->SetActive(show);
}

void UiLevelController::ShowLevelMenu(bool show) {
    if (auto* panel = menuPanel.Get())
        panel->SetActive(show);
    // The name is refreshed on hiding too, and is emptied when the current world has no info.
    if (platform::Text* name = textMenuLevelName.Get()) {
        const SceneFlow& flow = Imports().flow;
        WorldInfo* info = Imports().worlds.GetWorldInfo(flow.CurrentWorldIndex());
        name->text = info ? info->GetLevelName(flow.CurrentLevelIndex()) : "";
    }
    if (show)
        if (UiLifeController* life = uiMenuLifeController.Get())
            life->FillLife();
}

TreasureSolutionButton* UiLevelController::GetSolutionButton(int index) const {
    // Returns null without a puzzle or container, for an index outside 0 to childCount - 1, and
    // for a child that has no solution button.
    VoxelDestructionController* vdc = voxelDestructionController.Get();
    platform::Transform* container = vdc ? vdc->solutionsContainer.Get() : nullptr;
    if (!container || index < 0 || index >= container->childCount())
        return nullptr;
    return container->GetChild(index)->gameObject()->GetComponent<TreasureSolutionButton>();
}

void UiLevelController::OnMenuResume() {
    // No click is played here because OnCancel plays it.
    if (UiController* ui = uiController.Get())
        ui->OnCancel();
}

void UiLevelController::OnMenuExitToWorld() {
    RubblexAudioManager::PlayClick();
    Imports().flow.LoadWorldScene();
}

void UiLevelController::OnButtonNext() {
    RubblexAudioManager::PlayClick();
    if (VoxelDestructionController* vdc = voxelDestructionController.Get())
        if (const auto& next = vdc->CallbackOnButtonNext())
            next();
}

}  // namespace game

/*
 * Switches the sculptor scene's panels on and off and answers their buttons. The Show methods fill
 * a panel from what the scene passes in, from the voxel destruction controller or from the
 * inventory, while shared helpers do the coin reward and the result title. The button handlers go
 * the other way: they play a click and load a scene or run the callback held by the voxel
 * destruction controller, except resume, which is left to the UI controller's cancel.
 */
#include "game/shell/UiSculptorController.h"

#include "framework/app/Scenes.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/RubblexAudioManager.h"
#include "game/puzzle/TreasureSolutionButton.h"
#include "game/puzzle/VoxelDestructionController.h"
#include "game/shell/InterfaceSculptor.h"
#include "game/shell/PanelTools.h"
#include "game/shell/UiController.h"
#include "game/shell/UiLifeController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {
void UiSculptorController::ShowRewardCoins(int numberOfCoins) {
    if (numberOfCoins <= 0)
        return;
    ShowCoinsInRewardPanel(panelReward, containerRewardCoins, textRewardCoins, numberOfCoins,
                           Imports().app.GetItemInventory());
}

void UiSculptorController::HideRewardCoins() {
    SetPanelActive(containerRewardCoins, false);
    SetPanelActive(panelReward, false);
}

void UiSculptorController::ShowSculptorProgress(bool show, platform::Component* interfaceSculptor) {
    SetPanelActive(sculptorProgressPanel, show);
    auto* sculptor = dynamic_cast<InterfaceSculptor*>(interfaceSculptor);
    // The cast gives null for a null pointer as well as for a component of another type. The panel
    // has been switched on by then, and its markers and coin count stay as they were.
    if (!show || !sculptor)
        return;
    int steps = sculptor->NumCompletedSteps();
    if (steps < 0 || steps > SCULPTOR_NUM_STEPS)
        return;
    // Each marker is set on every call, so a lower count also clears old ones: with 2 completed
    // steps, markers 0 and 1 show and marker 2 is hidden.
    for (int i = 0; i < SCULPTOR_NUM_STEPS; ++i)
        SetPanelActive(sculptorProgressSteps[i], i < steps);
    if (UiController* ui = uiController.Get())
        ui->FillCoins(textNumCoins.Get());
}

void UiSculptorController::ShowSculptorMenu(bool show) {
    SetPanelActive(menuPanel, show);
    if (show)
        if (UiLifeController* life = uiMenuLifeController.Get())
            life->FillLife();
}

void UiSculptorController::ShowSolutions(bool show) {
    SetPanelActive(solutionsPanel, show);
}

void UiSculptorController::ShowStepComplete(bool show) {
    // The title is chosen before the panel opens; closing leaves it untouched.
    if (show)
        ShowPickResult(textStepCompleteTitle.Get(), voxelDestructionController.Get(), TEXT_SCULPTED,
                       TEXT_WRONG);
    SetPanelActive(stepCompletePanel, show);
}

void UiSculptorController::ShowExit(bool show) {
    SetPanelActive(exitSculptor, show);
    if (platform::RectTransform* next = buttonNext.Get())
        next->anchoredPosition.x = show ? buttonNextBesideExitX : 0.0f;
}

TreasureSolutionButton* UiSculptorController::GetSolutionButton(int index) const {
    VoxelDestructionController* vdc = voxelDestructionController.Get();
    platform::Transform* container = vdc ? vdc->solutionsContainer.Get() : nullptr;
    // The buttons are looked up among the children of the voxel destruction controller's
    // container, not under solutionsPanel. Without a container, or with an index outside its
    // children, the result is null, so callers must check it.
    if (!container || index < 0 || index >= container->childCount())
        return nullptr;
    return container->GetChild(index)->gameObject()->GetComponent<TreasureSolutionButton>();
}

// Turns an order around: for {2, 0, 1}, position 0 gives index 1 and position 2 gives index 0. A
// result of 0 can therefore also mean that the position is not in the list.
int UiSculptorController::GetIndexAtOrderedPosition(const std::vector<int>& order, int position) {
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == position)
            return static_cast<int>(i);
    return 0;
}

void UiSculptorController::OnMenuResume() {
    if (UiController* ui = uiController.Get())
        ui->OnCancel();
}

void UiSculptorController::OnMenuExitToWorld() {
    RubblexAudioManager::PlayClick();
    Imports().flow.LoadWorldScene();
}

void UiSculptorController::OnShop() {
    RubblexAudioManager::PlayClick();
    Imports().flow.LoadRubblexScene(framework::Scenes::SHOP);
}

void UiSculptorController::OnButtonNext() {
    RubblexAudioManager::PlayClick();
    // With no callback set, the press makes its click and does nothing more.
    if (VoxelDestructionController* vdc = voxelDestructionController.Get())
        if (const auto& next = vdc->CallbackOnButtonNext())
            next();
}

void UiSculptorController::OnButtonExit() {
    RubblexAudioManager::PlayClick();
    Imports().flow.LoadWorldScene();
}

}  // namespace game

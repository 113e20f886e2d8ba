/*
 * Switches the panels of several scene kinds through one null-tolerant helper and fills in their
 * values. ShowMenu and ShowPlay set the panel's visibility first and then, when showing, call a
 * virtual fill method, which is how the world map gets its title, progress and keys. The two
 * ShowReward methods also credit coins to the app's inventory, so they change the player's
 * progress and not just the display.
 */
#include "game/shell/UiPanels.h"

#include "game/progress/RubblexApp.h"
#include "game/progress/WorldInfo.h"
#include "game/progress/WorldInfoList.h"
#include "game/shell/UiController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace game {
namespace {
// Takes the reference itself and tests it here, which lets the methods below pass their members
// without a check of their own.
void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (platform::GameObject* o = object.Get())
        o->SetActive(active);
}
}  // namespace

void UiScenePanels::ShowMenu(bool show) {
    SetActive(menuPanel, show);
    // Hiding skips the fill, so the values stay as they were at the last show. A subclass without
    // an override gets the base's empty FillMenu, and its panel simply appears.
    if (show)
        FillMenu();
}

void UiScenePanels::ShowPlay(bool show) {
    SetActive(playPanel, show);
    if (show)
        FillPlay();
}

void UiWorldController::FillMenu() {
    RubblexApp* app = RubblexApp::Instance();
    WorldInfoList* worlds = WorldInfoList::Instance();
    WorldInfo* info = worlds && app ? worlds->GetWorldInfo(app->CurrentWorldIndex()) : nullptr;
    // Without a current world the method stops before any change: title, progress and keys keep
    // what they last held.
    if (!info)
        return;
    if (platform::Text* title = textMenuTitle.Get())
        title->text = info->GetPublicWorldName();
    UiController* ui = uiController.Get();
    // Progress and keys are drawn by the UiController, so they need it as well as their own
    // target; the title above does without it.
    if (platform::Text* progress = textProgress.Get(); progress && ui)
        ui->FillProgress(progress);
    if (platform::Transform* keys = keysContainer.Get(); keys && ui)
        ui->FillKeysPanel(keys, info);
}

void UiSculptorController::ShowSculptorSolutions(bool show) {
    SetActive(solutionsPanel, show);
}
void UiSculptorController::ShowSculptorProgress(bool show, platform::Component*) {
    SetActive(progressPanel, show);
}
void UiSculptorController::ShowStepComplete(bool show) {
    SetActive(stepCompletePanel, show);
}
void UiSculptorController::ShowExitButton(bool show) {
    SetActive(exitButton, show);
}
void UiSculptorController::ShowSculptorMenu(bool show) {
    SetActive(menuPanel, show);
}
// Credits the coins as well as showing them, so it must run once per reward: two calls with 5 show
// "x5" both times but pass 5 to AddCoins twice.
void UiSculptorController::ShowReward(int numberOfCoins) {
    if (platform::Text* text = textReward.Get())
        text->text = "x" + std::to_string(numberOfCoins);
    SetActive(rewardPanel, true);
    if (RubblexApp* app = RubblexApp::Instance(); app && app->GetItemInventory())
        app->GetItemInventory()->AddCoins(numberOfCoins);
}
void UiSculptorController::HideReward() {
    SetActive(rewardPanel, false);
}

void UiBallMachineController::ShowStartReward(bool show) {
    SetActive(startRewardPanel, show);
}
void UiBallMachineController::ShowExitReward(bool show) {
    SetActive(exitRewardPanel, show);
}
// Pays out like the sculptor's version but opens no panel; ShowStartReward and ShowExitReward
// control what is visible.
void UiBallMachineController::ShowReward(int numberOfCoins) {
    if (platform::Text* text = textReward.Get())
        text->text = "x" + std::to_string(numberOfCoins);
    if (RubblexApp* app = RubblexApp::Instance(); app && app->GetItemInventory())
        app->GetItemInventory()->AddCoins(numberOfCoins);
}

void UiBallmachineRewardController::ShowGiftBox(bool show, bool) {
    SetActive(giftBox, show);
}

}  // namespace game

#include "platform/ui/Image.h"

namespace game {

void KeyHolderController::InitializeKey(bool isReceived) {
    // The flag is stored before the image is looked up, so IsReceived answers correctly even for a
    // slot without a key image. The holder image is left as it is.
    received = isReceived;
    if (platform::Image* key = imageKey.Get())
        key->gameObject()->SetActive(isReceived);
}

}  // namespace game

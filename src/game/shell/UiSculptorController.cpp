#include "game/shell/UiSculptorController.h"

#include "game/progress/RubblexApp.h"
#include "game/progress/WorldInfo.h"
#include "game/progress/WorldInfoList.h"
#include "game/shell/UiController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {
namespace {
void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (platform::GameObject* o = object.Get())
        o->SetActive(active);
}
}  // namespace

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

}  // namespace game

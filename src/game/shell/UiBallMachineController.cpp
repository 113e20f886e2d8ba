#include "game/shell/UiBallMachineController.h"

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

void UiBallMachineController::ShowStartReward(bool show) {
    SetActive(startRewardPanel, show);
}

void UiBallMachineController::ShowExitReward(bool show) {
    SetActive(exitRewardPanel, show);
}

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

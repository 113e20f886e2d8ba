#include "game/shell/UiStartController.h"

#include "framework/app/MireloApp.h"
#include "framework/audio/RubblexAudioManager.h"
#include "game/puzzle/InterfaceLevel.h"
#include "game/shell/UiController.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Operations.h"

namespace game {

void UiStartController::Show(bool show) {
    if (platform::GameObject* panel = panelStart.Get())
        panel->SetActive(show);
}

bool UiStartController::IsVisible() const {
    platform::GameObject* panel = panelStart.Get();
    return panel && panel->activeInHierarchy();
}

void UiStartController::OnClickPlay() {
    framework::RubblexAudioManager::PlayClick();
    Show(false);
    if (onPlayAction)
        onPlayAction();
}

void UiMenuButtonController::Show(bool show) {
    if (platform::GameObject* button = menuButton.Get())
        button->SetActive(show);
}

void UiMenuButtonController::ShowShopTip(bool show) {
    if (platform::GameObject* tip = panelShopTip.Get())
        tip->SetActive(show);
}

void UiRewardController::Awake() {
    platform::Operations::Register(*this, "OnRewardAnimationFinished",
                                   [this] { OnRewardAnimationFinished(); });
}

void UiRewardController::OnRewardAnimationFinished() {
    UiController* ui = uiController.Get();
    if (!ui)
        return;
    framework::MireloApp* app = framework::MireloApp::Instance();
    framework::InterfaceScene* scene = app ? app->CurrentInterfaceScene() : nullptr;
    if (ui->IsSculptorScene(scene))
        ui->HideRewardSculptorCoins();
    else if (dynamic_cast<InterfaceLevel*>(scene))
        ui->RewardLevelCoins(ui->voxelDestructionController.Get());
    ui->UpdateUiAfterReward();
}

}  // namespace game

/*
 * Runs the ball machine's reward panels and the daily gift box that leads to them. A tap on a due
 * box only loads the ball machine scene and leaves the reward unconsumed. There the play button
 * starts the machine's animation and moves the shared UI state, and ShowRewardCoins later consumes
 * the draw and shows its coins. UiController calls the panel and box methods from UpdateUi, so
 * they run on each state change and must tolerate repeated calls with the same value.
 */
#include "game/shell/UiBallMachineController.h"

#include <cstdio>

#include "framework/app/Scenes.h"
#include "game/progress/RewardManager.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/RubblexAudioManager.h"
#include "game/shell/InterfaceBallMachine.h"
#include "game/shell/PanelTools.h"
#include "game/shell/UiController.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// the ball machine's panels

void UiBallMachineController::OnClickPlay() {
    RubblexAudioManager::PlayClick();
    UiController* ui = uiController.Get();
    if (!ui)
        return;
    if (auto* machine = dynamic_cast<InterfaceBallMachine*>(ui->GetInterfaceBallMachine()))
        machine->StartRewardAnimation();
    // BallMachineReward matches neither panel test in UpdateUi, so this also hides the start panel
    // together with the button that was just pressed.
    ui->SetUiState(UiState::BallMachineReward);
}

void UiBallMachineController::ShowRewardCoins(int numberOfCoins) {
    // The day's draw is taken with its coins, as one action: a game ended before the payout
    // leaves the draw due, never taken without its coins.
    platform::PrefsBatch draw;
    if (RewardItem* reward = Imports().rewards.GetRewardBallMachine())
        reward->Consume();
    // The reward is already consumed at this point, so a draw of 0 coins still uses up the day's
    // turn.
    if (numberOfCoins <= 0) {
        SetPanelActive(containerRewardCoins, false);
        SetPanelActive(panelReward, false);
        return;
    }
    ShowCoinsInRewardPanel(panelReward, containerRewardCoins, textRewardCoins, numberOfCoins,
                           Imports().app.GetItemInventory());
}

void UiBallMachineController::OnClickExit() {
    RubblexAudioManager::PlayClick();
    Imports().flow.LoadRubblexScene(framework::Scenes::START);
}

void UiBallMachineController::ShowPanelStartReward(bool show) {
    SetPanelActive(panelStartReward, show);
}

void UiBallMachineController::ShowPanelExitReward(bool show) {
    SetPanelActive(panelExitReward, show);
}

// the gift box

void UiBallmachineRewardController::ShowGiftBox(bool show, bool hasAnimationAndTime) {
    if (!Imports().rewards.GetRewardBallMachine())
        return;
    // The box is switched before UpdateReward runs, because UpdateReward returns early while the
    // box is inactive in the hierarchy.
    platform::Animator* box = animatorGift.Get();
    if (box)
        box->gameObject()->SetActive(show);
    if (show && hasAnimationAndTime) {
        UpdateReward();
        // Repeated calls with show set refresh the box at once but keep the one running loop;
        // without this flag each state change would add another, and StopRoutine could reach just
        // the latest handle.
        if (!refreshing) {
            refreshing = true;
            refresh = StartRoutine(Refresh());
        }
    } else if (!show && refreshing) {
        StopRoutine(refresh);
        refreshing = false;
    }
}

platform::Routine UiBallmachineRewardController::Refresh() {
    while (true) {
        // The wait comes first because ShowGiftBox has already done an update before starting the
        // loop.
        co_await platform::WaitForSeconds(REWARD_CHECK_TIME_SECONDS);
        UpdateReward();
    }
}

void UiBallmachineRewardController::UpdateReward() {
    platform::Animator* box = animatorGift.Get();
    RewardItem* reward = Imports().rewards.GetRewardBallMachine();
    if (!box || !box->gameObject()->activeInHierarchy() || !reward)
        return;
    if (reward->IsAvailable())
        EnableGift(true, "");
    else
        EnableGift(false, FormatTimeLeft(reward->GetSecondsUntilNext()));
}

void UiBallmachineRewardController::EnableGift(bool enable, const std::string& timeLeft) {
    platform::Color color =
        enable ? platform::Color(1, 1, 1, 1) : platform::Color(1, 1, 1, 102.0f / 255.0f);
    if (platform::Image* top = imageGiftTop.Get())
        top->color = color;
    if (platform::Image* bottom = imageGiftBottom.Get())
        bottom->color = color;
    if (platform::Animator* box = animatorGift.Get())
        box->SetBool("Move", enable);
    if (platform::Text* text = giftTimeLeft.Get())
        text->text = enable ? "" : timeLeft;
}

void UiBallmachineRewardController::OnClick() {
    RewardItem* reward = Imports().rewards.GetRewardBallMachine();
    if (!reward || !reward->IsAvailable())
        return;
    Imports().flow.LoadRubblexScene(framework::Scenes::BALLMACHINE);  // the draw is taken there
}

// Formats by integer division: 18429 seconds gives 18429 / 3600 = 5, 18429 / 60 % 60 = 307 % 60 =
// 7 and 18429 % 60 = 9, so "05:07:09". Zero and negative values read 00:00:00.
std::string UiBallmachineRewardController::FormatTimeLeft(int seconds) {
    // A whole day left (the very second of a draw) reads 23:59:59, not 00:00:00.
    int ofDay = seconds <= 0 ? 0 : seconds >= 86400 ? 86399 : seconds;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", ofDay / 3600, ofDay / 60 % 60, ofDay % 60);
    return text;
}

}  // namespace game

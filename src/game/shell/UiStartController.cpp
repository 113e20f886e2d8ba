/*
 * Runs the start panel from play button to play action, and holds two small neighbours: the menu
 * button with its shop tip, and the handler for the end of a reward animation. Pressing play
 * triggers the hide animation, whose end event comes back by name to the operation registered in
 * Awake, which closes the panel and runs the action given to InitializeStart. The hiding flag
 * spans that wait.
 */
#include "game/shell/UiStartController.h"

#include "framework/text/TextProvider.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/RubblexAudioManager.h"
#include "game/shell/InterfaceLevel.h"
#include "game/shell/UiController.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Operations.h"

namespace game {

void UiStartController::Awake() {
    // The hide animation plays on the panel and calls its end there.
    platform::Ref<UiStartController> self = this;
    if (platform::Animator* animator = animatorBackground.Get())
        platform::Operations::Register(*animator, "OnFinishAnimationHide", [self] {
            // The Ref is looked up when the event fires, so a controller that is gone by then is
            // skipped.
            if (UiStartController* start = self.Get())
                start->OnFinishAnimationHide();
        });
}

void UiStartController::Show(bool show) {
    if (platform::GameObject* panel = panelStart.Get()) {
        // Only a panel coming back from hidden is reset to Idle. Show(true) on an active panel
        // leaves a running hide animation and its flag alone.
        if (show && !panel->activeSelf()) {
            hiding = false;
            if (platform::Animator* animator = animatorBackground.Get())
                animator->Play("Idle");
        }
        panel->SetActive(show);
    }
    if (show)
        ShowFeedbackHeart(Imports().app.ShouldShowFeedbackHeart());
}

void UiStartController::ShowFeedbackHeart(bool show) {
    framework::MireloLanguage language = framework::TextProvider::CurrentLanguage();
    // Both conditions must hold: the caller's wish and one of the two languages. In any other
    // language the heart is switched off even when show is true.
    bool offered = show && (language == framework::MireloLanguage::Spanish ||
                            language == framework::MireloLanguage::English);
    if (platform::GameObject* heart = feedbackHeart.Get())
        heart->SetActive(offered);
}

void UiStartController::OnFinishAnimationHide() {
    if (platform::GameObject* panel = panelStart.Get())
        panel->SetActive(false);
    // Cleared before the action runs, so the panel can take a new press if the action shows it
    // again.
    hiding = false;
    if (onPlayAction)
        onPlayAction();
}

void UiStartController::OnClickFeedback() {
    RubblexAudioManager::PlayClick();
    Imports().app.LoadFeedbackScene();
}

void UiStartController::AnimateGift() {
    if (platform::Animator* animator = animatorGift.Get())
        animator->SetTrigger("Move");
}

bool UiStartController::IsVisible() const {
    platform::GameObject* panel = panelStart.Get();
    return panel && panel->activeInHierarchy();
}

void UiStartController::OnClickPlay() {
    if (hiding)
        return;  // the panel is already on its way out
    platform::Animator* animator = animatorBackground.Get();
    // Without a running animator no end event would arrive and the play action would never start,
    // so the end step is called directly.
    if (!animator || !animator->isActiveAndEnabled()) {
        RubblexAudioManager::PlayClick();
        OnFinishAnimationHide();
        return;
    }
    // Set before the trigger, so that a second press during the animation is ignored and the
    // animation is not triggered twice.
    hiding = true;
    animator->SetTrigger("Hide");
    RubblexAudioManager::PlayWhoosh();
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
    // The scene now current decides what the end of the animation means: the sculptor hides its
    // coins, a level goes on to its coin reward. The UI update follows in both cases, and in other
    // scenes it is the sole step.
    framework::InterfaceScene* scene = Imports().app.CurrentInterfaceScene();
    if (ui->IsSculptorScene(scene))
        ui->HideRewardSculptorCoins();
    else if (dynamic_cast<InterfaceLevel*>(scene))
        ui->RewardLevelCoins(ui->voxelDestructionController.Get());
    ui->UpdateUiAfterReward();
}

}  // namespace game

#include "game/shell/TutorialStepController.h"

#include "game/progress/RubblexAudioManager.h"
#include "platform/core/GameObject.h"

namespace game {

void TutorialStepController::Show(std::function<void()> onClickFinished) {
    onClickFinishedCallback = std::move(onClickFinished);
    gameObject()->SetActive(true);
}

void TutorialStepController::OnClickFinish() {
    RubblexAudioManager::PlayClick();
    gameObject()->SetActive(false);
    // The action may end this panel's scene; it runs last.
    if (auto action = std::move(onClickFinishedCallback))
        action();
}

}  // namespace game

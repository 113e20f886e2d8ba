/*
 * Keeps one tutorial manager across scenes and links the stored "made" flags to the current UI.
 * InitializeForScene must supply a UI before a tutorial can show; closing it then leads back to
 * OnTutorialFinished, which stores the flag.
 */
#include "game/shell/TutorialManager.h"

#include "game/progress/ProgressStore.h"
#include "game/shell/UiController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Single.h"

namespace game {

void TutorialManager::Awake() {
    // A second instance removes only its own component and returns before its object is marked to
    // outlive the scene.
    if (!platform::Single<TutorialManager>::Claim(this)) {
        platform::Destroy(this);
        return;
    }
    platform::DontDestroyOnLoad(gameObject());
}

void TutorialManager::OnDestroy() {
    platform::Single<TutorialManager>::Release(this);
}

void TutorialManager::InitializeForScene(UiController* controller) {
    uiController = controller;
}

std::vector<std::string> TutorialManager::GetAllIds() {
    return {TUTORIAL_MOVE, TUTORIAL_BREAK, TUTORIAL_SELECTSOLUTION, TUTORIAL_SCULPTOR};
}

void TutorialManager::ShowTutorialIfNotMade(const std::string& tutorialId,
                                            float waitBeforeSeconds) {
    UiController* ui = uiController.Get();
    if (ProgressStore().HasMadeTutorial(tutorialId) || !ui)
        return;
    // The callback may run after this manager is destroyed, so it holds a Ref and checks it
    // instead of capturing a raw this.
    platform::Ref<TutorialManager> self = this;
    ui->ShowTutorial(
        tutorialId,
        [self, tutorialId] {
            if (TutorialManager* manager = self.Get())
                manager->OnTutorialFinished(tutorialId);
        },
        waitBeforeSeconds);
}

void TutorialManager::OnTutorialFinished(const std::string& tutorialId) {
    // Stored on finishing, not on showing, so a tutorial cut short can appear again.
    ProgressStore().SetMadeTutorial(tutorialId, true);
}

void TutorialManager::MarkAllAsMade() {
    for (const std::string& id : GetAllIds())
        ProgressStore().SetMadeTutorial(id, true);
}

void TutorialManager::MarkAllAsNotMade() {
    for (const std::string& id : GetAllIds())
        ProgressStore().SetMadeTutorial(id, false);
}

}  // namespace game

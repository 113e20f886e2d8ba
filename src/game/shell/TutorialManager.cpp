#include "game/shell/TutorialManager.h"

#include "game/progress/RubblexApp.h"
#include "game/shell/UiController.h"

namespace game {
namespace {
platform::Ref<UiController> g_ui;
std::vector<std::string>& RequestList() {
    static std::vector<std::string> list;
    return list;
}
}  // namespace

void TutorialManager::SetUiController(UiController* controller) {
    g_ui = controller;
}

void TutorialManager::ShowTutorialIfNotMade(const std::string& tutorialId,
                                            float waitBeforeSeconds) {
    (void)waitBeforeSeconds;  // the tutorial layer waits before it shows the first step
    if (RubblexApp::HasMadeTutorial(tutorialId) || !g_ui)
        return;
    RequestList().push_back(tutorialId);
}

const std::vector<std::string>& TutorialManager::Requested() {
    return RequestList();
}

}  // namespace game

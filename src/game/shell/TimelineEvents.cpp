#include "game/shell/TimelineEvents.h"

#include "framework/app/Scenes.h"
#include "game/progress/RubblexApp.h"
#include "game/progress/RubblexAudioManager.h"
#include "game/shell/IntroWorldController.h"

namespace game {

void TimelineEventOnWizardGotWand::OnEnable() {
    RubblexAudioManager::PlayBackgroundIntro();
}

void TimelineEventOnWizardMagic::OnEnable() {
    if (IntroWorldController* world = worldController.Get())
        world->AllTreasuresToStoneInIntro(levelMarkerTemplate);
}

void TimelineEventOnMedievalGateCreated::OnEnable() {
    if (IntroWorldController* world = worldController.Get())
        world->ShowAllTreasuresInIntro();
}

void TimelineEventOnFinishTimeline::OnEnable() {
    RubblexApp::LoadWorldScene();
}

void TimelineEventOnFinishEndTimeline::OnEnable() {
    RubblexApp::LoadRubblexScene(framework::Scenes::UNIVERSE);
}

void HiddenWithReducedMotion::OnEnable() {
    if (RubblexApp::ReducedMotion())
        gameObject()->SetActive(false);
}

}  // namespace game

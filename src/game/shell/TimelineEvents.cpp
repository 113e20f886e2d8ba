/*
 * Turns the activation of timeline objects into game actions: each OnEnable makes one call to the
 * audio, the intro's map or the scene flow. Nothing here guards against repeats, so activating an
 * object again runs its action again.
 */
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
    Imports().flow.LoadWorldScene();
}

void TimelineEventOnFinishEndTimeline::OnEnable() {
    Imports().flow.LoadRubblexScene(framework::Scenes::UNIVERSE);
}

void HiddenWithReducedMotion::OnEnable() {
    // Read at each activation, so a changed setting counts from the next one.
    if (Imports().progress.ReducedMotion())
        gameObject()->SetActive(false);
}

}  // namespace game

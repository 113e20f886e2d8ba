/*
 * Sends the player on from the start scene to the consent scene, the intro or a world. The start
 * cover's callback and the frame update both call the same method, so its flags keep each step
 * from running twice.
 */
#include "game/shell/InterfaceStart.h"

#include "framework/ads/Gdpr.h"
#include "framework/app/Scenes.h"
#include "game/progress/RubblexApp.h"

namespace game {

void InterfaceStart::Start() {
    RubblexApp& app = Imports().app;
    app.EnsureInitialized();
    // The callback holds a Ref instead of this, so a cover that reports after the scene is gone
    // does nothing.
    platform::Ref<InterfaceStart> self = this;
    app.ManageStartCover([self](framework::StartCoverController* cover) {
        if (InterfaceStart* start = self.Get())
            start->ProcessInitialRedirects(cover);
    });
}

void InterfaceStart::Update() {
    InterfaceScene::Update();
    if (!redirected)
        ProcessInitialRedirects(nullptr);
}

void InterfaceStart::ProcessInitialRedirects(framework::StartCoverController*) {
    if (askingConsent)
        return;
    if (framework::Gdpr::EnsureGdprConsent()) {
        askingConsent = true;  // the consent scene is on its way; it comes back here
        return;
    }
    if (!registered) {
        registered = true;
        Imports().app.OnSceneStarted(this);
    }
    if (redirected)
        return;
    // Set before the load, so later frames do not ask for a second scene.
    redirected = true;
    SceneFlow& flow = Imports().flow;
    if (flow.IntroPlayed())
        flow.LoadNextWorld(Imports().worlds);
    else
        framework::MireloApp::LoadAppScene(framework::Scenes::INTRO);
}

}  // namespace game

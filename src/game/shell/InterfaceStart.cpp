/*
 * Chooses the first scene once consent is settled. The start cover's callback and Update both lead
 * to ProcessInitialRedirects, so its flags keep it from asking, registering or redirecting twice.
 */
#include "game/shell/InterfaceStart.h"

#include "framework/ads/Gdpr.h"
#include "framework/app/Scenes.h"
#include "game/progress/RubblexApp.h"

namespace game {

void InterfaceStart::Start() {
    RubblexApp* app = RubblexApp::Instance();
    if (!app)
        return;
    app->EnsureInitialized();
    // The cover may call back after this scene is gone; the reference then yields null and nothing
    // happens.
    platform::Ref<InterfaceStart> self = this;
    app->ManageStartCover([self](framework::StartCoverController* cover) {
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
    RubblexApp* app = RubblexApp::Instance();
    if (!app || askingConsent)
        return;
    if (framework::Gdpr::EnsureGdprConsent()) {
        // Makes the updates that follow return early instead of asking again while the consent
        // scene loads.
        askingConsent = true;  // the consent scene is on its way; it comes back here
        return;
    }
    if (!registered) {
        registered = true;
        app->OnSceneStarted(this);
    }
    if (redirected)
        return;
    redirected = true;
    if (app->IntroPlayed())
        app->LoadNextWorld();
    else
        framework::MireloApp::LoadAppScene(framework::Scenes::INTRO);
}

}  // namespace game

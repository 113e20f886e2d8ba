/*
 * Records when the cover started and, once armed with an action, runs it from the next Update.
 */
#include "framework/app/StartCoverController.h"

#include "framework/app/MireloApp.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

namespace framework {

void StartCoverController::InitializeCallback(std::function<void(StartCoverController*)> onReady) {
    onReadyCallback = std::move(onReady);
    makeChecks = true;
}

void StartCoverController::Show() {
    if (platform::Image* image = imageCover.Get())
        image->enabled(true);
}

// Switches off the whole game object, whereas Show enables only the image.
void StartCoverController::Hide() {
    gameObject()->SetActive(false);
}

void StartCoverController::Start() {
    startTimestamp = platform::Time::realtimeSinceStartup();
    if (debug)
        MireloApp::AddLineToLog("StartCover.Start: " + std::to_string(startTimestamp));
}

void StartCoverController::Update() {
    if (!makeChecks)
        return;
    // Lowered before the call so that one arming gives one run; an empty action uses up the arming
    // too.
    makeChecks = false;
    if (onReadyCallback)
        onReadyCallback(this);
}

}  // namespace framework

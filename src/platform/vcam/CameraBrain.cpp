/*
 * After each frame's late updates, a hook brings the active virtual cameras up to date, picks one
 * by priority and copies its placement to this object's transform; with no active camera the
 * transform stays where it is.
 */
#include "platform/vcam/CameraBrain.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"
#include "platform/vcam/VirtualCamera.h"

namespace platform {

VirtualCamera* CameraBrain::FindLiveCamera() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* cam : VirtualCamera::ActiveCameras()) {
        // Of two cameras at priority 10, activated 3rd and 7th, the 7th wins.
        if (!best || cam->priority() > best->priority() ||
            (cam->priority() == best->priority() &&
             cam->activationOrder() > best->activationOrder()))
            best = cam;
    }
    return best;
}

void CameraBrain::OnEnable() {
    hook_ = Engine::Current().AddFrameHook(FramePhase::AfterLateUpdate, [this] { ManualUpdate(); });
}

void CameraBrain::OnDisable() {
    Engine::Current().RemoveFrameHook(hook_);
    hook_ = 0;
}

void CameraBrain::ManualUpdate() {
    float dt = Time::deltaTime();
    // Every active virtual camera keeps its placement current, so a switch shows no stale one.
    for (VirtualCamera* cam : VirtualCamera::ActiveCameras())
        cam->UpdateCameraState(dt);
    // The choice comes after the updates, so the placement copied below belongs to this frame.
    live_ = FindLiveCamera();
    if (VirtualCamera* cam = live_.Get())
        transform()->SetPositionAndRotation(cam->statePosition(), cam->stateRotation());
}

}  // namespace platform

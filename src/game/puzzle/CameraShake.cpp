/*
 * Offsets the camera at random each frame while a shake lasts. Start records the resting position,
 * Shake arms the effect, and Update plays it and puts the camera back.
 */
#include "game/puzzle/CameraShake.h"

#include "game/progress/RubblexApp.h"
#include "platform/core/Transform.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"

namespace game {

void CameraShake::Start() {
    if (platform::Transform* t = transformCamera.Get())
        startPosition = t->localPosition();
    shaking = false;
}

void CameraShake::Shake(float shakeDuration, float shakeAmount) {
    if (Imports().progress.ReducedMotion())
        return;  // the player asked for less motion
    // A new shake replaces the running one; durations do not add up.
    duration = shakeDuration;
    amount = shakeAmount;
    shaking = true;
}

void CameraShake::Update() {
    if (!shaking)
        return;
    platform::Transform* t = transformCamera.Get();
    if (duration > 0.0f) {
        // Measured from the resting position, not the current one, so the offsets cannot add up to
        // a drift.
        if (t)
            t->localPosition(startPosition + platform::Random::insideUnitSphere() * amount);
        duration -= platform::Time::deltaTime();
    } else {
        // Reached in the update after the time ran out, which is when the camera returns to rest.
        duration = 0.0f;
        shaking = false;
        if (t)
            t->localPosition(startPosition);
    }
}

}  // namespace game

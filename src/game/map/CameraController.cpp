/*
 * Each LateUpdate turns drag input into angular velocities, adds these to the stored angles, and
 * places the camera on a sphere around the target from those angles and the distance. The
 * velocities fade afterwards, which gives the inertia. Start must run first, so that the angles
 * begin at the camera's own orientation.
 */
#include "game/map/CameraController.h"

#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"
#include "platform/time/Time.h"

namespace game {
using platform::Vector3;

void CameraController::Start() {
    Vector3 angles = transform()->eulerAngles();
    rotationYAxis = angles.y;
    rotationXAxis = angles.x;
}

float CameraController::ClampAngle(float angle, float min, float max) {
    // Only one full turn is taken off or added: 370 becomes 10, while exactly 360 stays and goes
    // to the clamp as it is.
    if (angle < -360.0f)
        angle += 360.0f;
    if (angle > 360.0f)
        angle -= 360.0f;
    return platform::Mathf::Clamp(angle, min, max);
}

void CameraController::LateUpdate() {
    // Set again every frame, which cancels the fading at the end of this method and keeps the spin
    // constant.
    if (autorotate)
        velocityX = autorotateSpeed;
    platform::Transform* t = target.Get();
    if (!t)
        return;
    if (platform::Input::touchCount() == 1 &&
        platform::Input::GetTouch(0).phase == platform::TouchPhase::Moved) {
        touchDeltaPosition = platform::Input::GetTouch(0).deltaPosition;
        // While it turns by itself, the turn is its own: a drag only tilts the camera.
        if (!autorotate)
            velocityX += xSpeed * touchDeltaPosition.x * distance * 0.0002f;
        velocityY += ySpeed * touchDeltaPosition.y * 0.001f;
    }
    rotationYAxis += velocityX;
    rotationXAxis = ClampAngle(rotationXAxis - velocityY, yMinLimit, yMaxLimit);
    platform::Quaternion rotation = platform::Quaternion::Euler(rotationXAxis, rotationYAxis, 0.0f);
    // With both limits at their default of 60, the initial distance of 5 becomes 60 on the first
    // frame and scrolling has no effect.
    distance = platform::Mathf::Clamp(distance - 5.0f * platform::Input::mouseScrollDelta().y,
                                      distanceMin, distanceMax);

    // Keep the camera in front of whatever stands between it and the target.
    platform::RaycastHit hit;
    if (platform::Physics::Linecast(t->position(), transform()->position(), hit))
        distance -= hit.distance;

    transform()->rotation(rotation);
    // The offset points backwards along the camera's own z axis, so the camera faces the target at
    // any angle.
    transform()->position(t->position() + rotation * Vector3(0.0f, 0.0f, -distance));

    // At 0.02 s per frame and a smoothTime of 2, fade is 0.04, so each velocity keeps 96 % of its
    // value.
    float fade = platform::Time::deltaTime() * smoothTime;
    velocityX = platform::Mathf::Lerp(velocityX, 0.0f, fade);
    velocityY = platform::Mathf::Lerp(velocityY, 0.0f, fade);
}

}  // namespace game

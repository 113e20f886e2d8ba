/*
 * Turns the first finger's movement into spin callbacks and a two-finger gesture into zoom
 * callbacks, polled in Update. With a zoom handler set, a pinch goes before a drag, and drags
 * resume only after all fingers have lifted. During a drag, CheckDragAndSwipe moves
 * currentPosition and feeds gesturePoints, which CheckFastSwipe reads on release to judge the
 * flick. Positions are relative to the component, so angles are swept around it.
 */
#include "game/map/GestureController.h"

#include <cmath>

#include "framework/tools/MireloTools.h"
#include "platform/camera/Camera.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"

namespace game {
using platform::Input;
using platform::TouchPhase;
using platform::Vector2;

void GestureController::Start() {
    Reset();
    state = GestureState::Other;
}

void GestureController::Update() {
    switch (state) {
        case GestureState::DoingZoom:
            if (!CheckZoom())
                state = GestureState::CleaningZoom;
            break;
        case GestureState::CleaningZoom:
            // Wait for every finger to lift, or the one left from a pinch could go on as a drag.
            if (Input::touchCount() == 0) {
                Reset();
                state = GestureState::Other;
            }
            break;
        case GestureState::Other:
            if (CheckZoom())
                state = GestureState::DoingZoom;
            else
                CheckDragAndSwipe();
            break;
    }
}

void GestureController::Reset() {
    lastPosition = {};
    currentPosition = {};
    isPressed = false;
    gesturePoints.clear();
}

bool GestureController::CheckZoom() {
    if (!onZoom || Input::touchCount() != 2)
        return false;
    platform::Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
    float previous = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).magnitude();
    float current = (a.position - b.position).magnitude();
    // Last frame's distance minus this one's: 200 shrinking to 180 reports 20, so pinching in is
    // positive and spreading negative.
    if (std::fabs(previous - current) >= zoomMinThreshold)
        onZoom(previous - current);
    // True even below the threshold, so resting fingers keep the zoom state.
    return true;
}

Vector2 GestureController::GetCurrentPointerPosition() const {
    Vector2 own{transform()->position().x, transform()->position().y};
    // Without a touch or a camera the answer is the world origin as seen from this component.
    if (Input::touchCount() == 0)
        return Vector2{} - own;
    platform::Camera* cam = platform::Camera::main();
    if (!cam)
        return Vector2{} - own;
    platform::Vector3 world =
        cam->ScreenToWorldPoint(platform::Vector3(Input::GetTouch(0).position));
    return Vector2{world.x, world.y} - own;
}

bool GestureController::HasFingerTouchBegan(Vector2& point) const {
    if (Input::touchCount() == 0 || Input::GetTouch(0).phase != TouchPhase::Began)
        return false;
    point = GetCurrentPointerPosition();
    return true;
}

bool GestureController::HasFingerTouchEnded() const {
    return Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Ended;
}

void GestureController::CheckDragAndSwipe() {
    Vector2 began;
    if (HasFingerTouchBegan(began)) {
        if (onTouchBegin)
            onTouchBegin();
        isPressed = true;
        lastPosition = currentPosition = began;
    } else if (HasFingerTouchEnded()) {
        isPressed = false;
        if (onTouchEnd)
            onTouchEnd();
        float proportion = 0.0f;
        if (CheckFastSwipe(proportion)) {
            // CheckFastSwipe has already made sure onFastSwipe is set; the reset comes first, so
            // the handler runs with the gesture cleared.
            Reset();
            onFastSwipe(proportion);
        }
    } else if (isPressed) {
        // The test uses the position stored last; once that is outside, Reset drops the press and
        // no drag follows until a new touch begins.
        if (IsCurrentPositionInDragZone()) {
            lastPosition = currentPosition;
            currentPosition = GetCurrentPointerPosition();
            AddDragPoint(currentPosition);
            float angle = framework::MireloTools::SignedAngle(lastPosition, currentPosition);
            Vector2 step = currentPosition - lastPosition;
            // lastPosition moves on every frame, so steps under the threshold are not summed up.
            if (onSlowDrag && step.magnitude() > DragMinThreshold)
                onSlowDrag(angle, step);
        } else {
            Reset();
        }
    }
}

bool GestureController::IsCurrentPositionInDragZone() const {
    const Vector2 p = currentPosition;
    if (ZoneType == WorkingZoneType::Round) {
        float len = p.magnitude();
        // Bounds are exclusive. With limits 1 and 5, the point (3, 4) has length 5 and fails here,
        // yet passes the square test on both axes.
        return WorkingZoneMin < len && len < WorkingZoneMax;
    }
    float ax = std::fabs(p.x), ay = std::fabs(p.y);
    return WorkingZoneMin < ax && ax < WorkingZoneMax && WorkingZoneMin < ay && ay < WorkingZoneMax;
}

void GestureController::AddDragPoint(Vector2 point) {
    float now = platform::Time::realtimeSinceStartup();
    gesturePoints.emplace_back(now, point);
    // Keep 0.2 seconds of points, so a flick is judged by its end and not by the whole drag.
    while (!gesturePoints.empty() && now - gesturePoints.front().first > 0.2f)
        gesturePoints.pop_front();
}

bool GestureController::CheckFastSwipe(float& proportion) {
    if (gesturePoints.size() < 3 || !onFastSwipe)
        return false;
    auto [t0, p0] = gesturePoints.front();
    gesturePoints.pop_front();
    float elapsed = platform::Time::realtimeSinceStartup() - t0;
    if (elapsed <= 0.0f)
        return false;
    float speed = framework::MireloTools::SignedAngle(p0, currentPosition) / elapsed;
    if (std::fabs(speed) < MinSpeedToSpin)
        return false;
    // Maps the speed range to 0..1: 450 gives (450 - 180) / (720 - 180) = 0.5, while -900 is
    // capped at 720 and returned as -1.
    float magnitude = (std::fmin(std::fabs(speed), MaxSpeedToSpin) - MinSpeedToSpin) /
                      (MaxSpeedToSpin - MinSpeedToSpin);
    proportion = speed < 0 ? -magnitude : magnitude;
    return true;
}

}  // namespace game

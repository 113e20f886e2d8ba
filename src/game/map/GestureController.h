/*
 * Keeps the settings, handlers and gesture state that Update works on each frame. Owners set a
 * zone and thresholds, then register one handler per event; a later handler replaces the earlier
 * one. With no zoom handler, two fingers are not treated as a pinch.
 */
#pragma once
// A touch interpreter for two-dimensional spin controls: touch begin and end, slow drags as
// angles swept around the component's own position, fast flicks as a signed strength, and
// two-finger pinches.
#include <deque>
#include <functional>
#include <utility>

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace game {

// DoingZoom passes to CleaningZoom when the pinch ends, and CleaningZoom to Other once no finger
// is down.
enum class GestureState { DoingZoom = 0, CleaningZoom = 1, Other = 2 };
enum class WorkingZoneType { Square = 0, Round = 1 };

class GestureController : public platform::Component {
  public:
    // A release slower than this is no swipe; the speed is angle per second around the component.
    static constexpr float MinSpeedToSpin = 180.0f;
    static constexpr float MaxSpeedToSpin = 720.0f;

    GestureState state = GestureState::Other;
    float WorkingZoneMin = 0.0f;
    float WorkingZoneMax = 1000.0f;
    WorkingZoneType ZoneType = WorkingZoneType::Round;
    // A step must be longer than this, so at 0 a still finger reports nothing.
    float DragMinThreshold = 0.0f;

    // Turns false when the drag leaves the zone, even with the finger still down.
    bool IsPressed() const { return isPressed; }
    void OnTouchBegin(std::function<void()> f) { onTouchBegin = std::move(f); }
    void OnTouchEnd(std::function<void()> f) { onTouchEnd = std::move(f); }
    void OnFastSwipe(std::function<void(float)> f) { onFastSwipe = std::move(f); }
    void OnSlowDrag(std::function<void(float, platform::Vector2)> f) { onSlowDrag = std::move(f); }
    void OnZoom(std::function<void(float)> f) { onZoom = std::move(f); }
    float ZoomMinThreshold() const { return zoomMinThreshold; }
    void ZoomMinThreshold(float v) { zoomMinThreshold = v; }
    const std::deque<std::pair<float, platform::Vector2>>& GesturePoints() const {
        return gesturePoints;
    }

    void Reset();
    bool CheckZoom();
    void CheckDragAndSwipe();
    bool CheckFastSwipe(float& proportion);
    void AddDragPoint(platform::Vector2 point);
    bool IsCurrentPositionInDragZone() const;
    bool HasFingerTouchBegan(platform::Vector2& point) const;
    bool HasFingerTouchEnded() const;
    platform::Vector2 GetCurrentPointerPosition() const;

    platform::Vector2 lastPosition;
    platform::Vector2 currentPosition;

  protected:
    void Start() override;
    void Update() override;

  private:
    bool isPressed = false;
    std::function<void()> onTouchBegin, onTouchEnd;
    std::function<void(float)> onFastSwipe, onZoom;
    std::function<void(float, platform::Vector2)> onSlowDrag;
    // Time and position, oldest first; CheckFastSwipe needs at least three.
    std::deque<std::pair<float, platform::Vector2>> gesturePoints;
    float zoomMinThreshold = 0.0f;
};

// An empty marker component of the voxel scenes.
class GizmoTools : public platform::Component {};

}  // namespace game

#pragma once
// The body of a virtual camera that rides a track: the camera stands on the path at the path
// position, plus an offset. In automatic mode the position becomes each frame the track point
// nearest the follow target, reached at once or, with damping, over about that many seconds.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/vcam/SmoothPath.h"

namespace platform {

class TrackedDolly : public Component {
  public:
    SmoothPath* path() const { return path_.Get(); }
    void path(SmoothPath* value) { path_ = value; }
    // Normalised: 0 at the first waypoint, 1 at the last (values are kept in 0..1).
    float pathPosition() const { return pathPosition_; }
    void pathPosition(float value);
    bool autoDolly() const { return autoDolly_; }
    void autoDolly(bool enabled) { autoDolly_ = enabled; }
    // Seconds to close most of the gap to the automatic position; 0 goes there at once.
    float damping() const { return damping_; }
    void damping(float seconds) { damping_ = seconds < 0.0f ? 0.0f : seconds; }
    // Added to the track point, in world axes.
    Vector3 pathOffset() const { return pathOffset_; }
    void pathOffset(Vector3 value) { pathOffset_ = value; }

    // Moves the path position (automatic mode) and answers where the camera stands. Without a
    // path: the current position of the object.
    Vector3 Place(Transform* follow, float deltaTime);

  private:
    Ref<SmoothPath> path_;
    float pathPosition_ = 0.0f;
    bool autoDolly_ = false;
    float damping_ = 0.0f;
    Vector3 pathOffset_;
};

}  // namespace platform

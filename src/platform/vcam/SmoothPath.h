#pragma once
// A camera track in the scene: waypoints in the space of its object, joined by a smooth curve.
// Positions on it are normalised (0 at the first waypoint, 1 at the last).
#include <vector>

#include "platform/core/Component.h"
#include "platform/vcam/PathCurve.h"

namespace platform {

class SmoothPath : public Component {
  public:
    const std::vector<Vector3>& waypoints() const { return curve_.points(); }
    void waypoints(std::vector<Vector3> localPositions) {
        curve_.points(std::move(localPositions));
    }
    int waypointCount() const { return static_cast<int>(curve_.points().size()); }
    // A waypoint's position in the path object's space; out-of-range indices are ignored.
    Vector3 waypointPosition(int index) const;
    void waypointPosition(int index, Vector3 localPosition);

    // World position and direction at a normalised position.
    Vector3 EvaluatePositionNormalized(float position) const;
    Vector3 EvaluateTangentNormalized(float position) const;
    // Normalised position of the track point nearest a world position.
    float FindClosestNormalized(Vector3 worldPosition) const;
    float pathLength() const { return curve_.length(); }
    const PathCurve& curve() const { return curve_; }

  private:
    PathCurve curve_;
};

}  // namespace platform

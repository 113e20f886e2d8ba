/*
 * Wraps a PathCurve held in the path object's own space: results go out through the object's
 * transform, and world positions come in through its inverse.
 */
#include "platform/vcam/SmoothPath.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace platform {

Vector3 SmoothPath::waypointPosition(int index) const {
    if (index < 0 || index >= waypointCount())
        return {};
    return curve_.points()[index];
}

void SmoothPath::waypointPosition(int index, Vector3 localPosition) {
    if (index < 0 || index >= waypointCount()) {
        Log::Warning("SmoothPath '" + name() + "' has no waypoint " + std::to_string(index));
        return;
    }
    // The curve gives read-only access to its points, so the change is made in a copy. Handing it
    // back resamples the whole curve, which keeps the distance tables in step with the points.
    std::vector<Vector3> points = curve_.points();
    points[index] = localPosition;
    curve_.points(std::move(points));
}

Vector3 SmoothPath::EvaluatePositionNormalized(float position) const {
    return transform()->TransformPoint(curve_.EvaluateNormalized(position));
}

Vector3 SmoothPath::EvaluateTangentNormalized(float position) const {
    return transform()->TransformDirection(curve_.TangentNormalized(position));
}

float SmoothPath::FindClosestNormalized(Vector3 worldPosition) const {
    return curve_.FindClosestNormalized(transform()->InverseTransformPoint(worldPosition));
}

}  // namespace platform

/*
 * Places a camera on a track, first moving the stored path position towards the point nearest the
 * follow target when automatic mode is on.
 */
#include "platform/vcam/TrackedDolly.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/vcam/SmoothPath.h"

namespace platform {

void TrackedDolly::pathPosition(float value) {
    // NaN and both infinities become 0, so positive infinity does not end up at 1.
    pathPosition_ = std::isfinite(value) ? Mathf::Clamp01(value) : 0.0f;
}

Vector3 TrackedDolly::Place(Transform* follow, float deltaTime) {
    SmoothPath* track = path_.Get();
    if (!track)
        return transform()->position();
    if (autoDolly_ && follow) {
        float target = track->FindClosestNormalized(follow->position());
        // The exponential makes the easing independent of frame rate: with damping 1, a step of
        // 0.5 s closes about 39% of the gap, and two such steps close 63%, as one step of 1 s
        // does. With damping set and no time passed, the position holds.
        if (damping_ > 0.0f && deltaTime > 0.0f)
            pathPosition(pathPosition_ +
                         (target - pathPosition_) * (1.0f - std::exp(-deltaTime / damping_)));
        else if (damping_ <= 0.0f)
            pathPosition(target);
    }
    return track->EvaluatePositionNormalized(pathPosition_) + pathOffset_;
}

}  // namespace platform

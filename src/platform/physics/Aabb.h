#pragma once
// An axis-aligned box by its corners: the bounds the physics world sorts colliders and
// triangles by. An empty box has min above max.
#include <cmath>
#include <limits>

#include "platform/math/Vector3.h"

namespace platform {

struct Aabb {
    Vector3 min{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                std::numeric_limits<float>::infinity()};
    Vector3 max{-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                -std::numeric_limits<float>::infinity()};

    static Aabb FromCenterExtents(Vector3 center, Vector3 extents) {
        return {center - extents, center + extents};
    }
    bool empty() const { return !(min.x <= max.x && min.y <= max.y && min.z <= max.z); }
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 extents() const { return (max - min) * 0.5f; }
    // Plain comparisons rather than fmin/fmax: bounds never hold NaN, and these run in the
    // tree builds' inner loops.
    void Encapsulate(Vector3 p) {
        for (int i = 0; i < 3; ++i) {
            float v = p[i];
            if (v < min[i])
                min[i] = v;
            if (v > max[i])
                max[i] = v;
        }
    }
    void Encapsulate(const Aabb& o) {
        for (int i = 0; i < 3; ++i) {
            if (o.min[i] < min[i])
                min[i] = o.min[i];
            if (o.max[i] > max[i])
                max[i] = o.max[i];
        }
    }
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
    // Squared distance from a point to the box (0 inside).
    float SqrDistance(Vector3 p) const {
        float d = 0.0f;
        for (int i = 0; i < 3; ++i) {
            float v = p[i];
            if (v < min[i])
                d += (min[i] - v) * (min[i] - v);
            else if (v > max[i])
                d += (v - max[i]) * (v - max[i]);
        }
        return d;
    }
};

}  // namespace platform

#pragma once
// A smooth curve through a list of points (Catmull-Rom, passing through every point, the end
// points repeated so the curve starts and ends on them). Positions along it are normalised by
// distance: 0 is the first point, 1 the last, 0.5 halfway along the curve's length.
#include <vector>

#include "platform/math/Vector3.h"

namespace platform {

class PathCurve {
  public:
    PathCurve() = default;
    explicit PathCurve(std::vector<Vector3> points);

    const std::vector<Vector3>& points() const { return points_; }
    void points(std::vector<Vector3> value);
    float length() const { return length_; }

    // Position at a normalised distance (clamped to 0..1). No points give the origin.
    Vector3 EvaluateNormalized(float position) const;
    // Direction of travel at a normalised distance (unit length, or zero on a point-like curve).
    Vector3 TangentNormalized(float position) const;
    // Normalised distance of the curve point nearest `point`.
    float FindClosestNormalized(Vector3 point) const;

  private:
    // Position at a curve parameter u in 0 .. points - 1 (point k at u = k).
    Vector3 EvaluateUnit(float u) const;
    float UnitAtDistance(float distance) const;
    void Rebuild();

    std::vector<Vector3> points_;
    // Samples of the curve: parameter and distance from the start, for distance lookups.
    std::vector<float> sampleUnit_;
    std::vector<float> sampleDistance_;
    std::vector<Vector3> samplePoint_;
    float length_ = 0.0f;
};

}  // namespace platform

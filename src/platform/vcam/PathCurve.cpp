/*
 * Turns a list of points into a curve that can be addressed by distance. Setting the points runs
 * Rebuild, which walks the curve in small steps and stores parameter, running distance and
 * position in three tables that share one index. With three or more points, a position query
 * scales its normalised input by the length, looks up the curve parameter for that distance and
 * evaluates there. The nearest-point search goes the other way, from the tables to a normalised
 * distance.
 */
#include "platform/vcam/PathCurve.h"

#include <algorithm>

#include "platform/math/Mathf.h"

namespace platform {
namespace {
constexpr int SAMPLES_PER_SEGMENT = 32;

Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}
}  // namespace

PathCurve::PathCurve(std::vector<Vector3> points) {
    this->points(std::move(points));
}

void PathCurve::points(std::vector<Vector3> value) {
    points_ = std::move(value);
    Rebuild();
}

Vector3 PathCurve::EvaluateUnit(float u) const {
    int n = static_cast<int>(points_.size());
    if (n == 0)
        return {};
    if (n == 1)
        return points_[0];
    u = Mathf::Clamp(u, 0.0f, static_cast<float>(n - 1));
    // The last point is the end of the last segment, not the start of another: with 4 points and u
    // = 3, k is 2 and t is 1.
    int k = std::min(static_cast<int>(u), n - 2);
    float t = u - static_cast<float>(k);
    // Clamped indices supply the missing outer neighbours: at k = 0 both p0 and p1 are point 0.
    auto at = [&](int i) { return points_[Mathf::Clamp(i, 0, n - 1)]; };
    return CatmullRom(at(k - 1), at(k), at(k + 1), at(k + 2), t);
}

void PathCurve::Rebuild() {
    sampleUnit_.clear();
    sampleDistance_.clear();
    samplePoint_.clear();
    length_ = 0.0f;
    int n = static_cast<int>(points_.size());
    if (n < 2)
        return;
    int samples = (n - 1) * SAMPLES_PER_SEGMENT;
    Vector3 last = EvaluateUnit(0.0f);
    sampleUnit_.push_back(0.0f);
    sampleDistance_.push_back(0.0f);
    samplePoint_.push_back(last);
    for (int i = 1; i <= samples; ++i) {
        // Dividing the index instead of adding up steps keeps rounding errors from growing; i = 48
        // gives u = 1.5.
        float u = static_cast<float>(i) / SAMPLES_PER_SEGMENT;
        Vector3 p = EvaluateUnit(u);
        length_ += Vector3::Distance(last, p);
        sampleUnit_.push_back(u);
        sampleDistance_.push_back(length_);
        samplePoint_.push_back(p);
        last = p;
    }
}

float PathCurve::UnitAtDistance(float distance) const {
    if (sampleDistance_.empty())
        return 0.0f;
    if (distance <= 0.0f)
        return 0.0f;
    if (distance >= length_)
        return sampleUnit_.back();
    // Finds the first sample beyond the distance. The first sample is at 0 and the last at
    // length_, so after the two returns above i has a sample on both sides. With samples at 2.0
    // and 2.5, a distance of 2.1 gives f = 0.2.
    auto it = std::upper_bound(sampleDistance_.begin(), sampleDistance_.end(), distance);
    size_t i = static_cast<size_t>(it - sampleDistance_.begin());
    float d0 = sampleDistance_[i - 1], d1 = sampleDistance_[i];
    float f = d1 > d0 ? (distance - d0) / (d1 - d0) : 0.0f;
    return sampleUnit_[i - 1] + (sampleUnit_[i] - sampleUnit_[i - 1]) * f;
}

Vector3 PathCurve::EvaluateNormalized(float position) const {
    if (points_.size() < 2)
        return points_.empty() ? Vector3{} : points_[0];
    // Two points make a straight line: exact, so positions map linearly onto it.
    if (points_.size() == 2)
        return Vector3::Lerp(points_[0], points_[1], position);
    return EvaluateUnit(UnitAtDistance(Mathf::Clamp01(position) * length_));
}

Vector3 PathCurve::TangentNormalized(float position) const {
    if (points_.size() < 2 || length_ <= 0.0f)
        return {};
    float u = UnitAtDistance(Mathf::Clamp01(position) * length_);
    // The direction is the difference of two points just around u; at either end the limits below
    // make it one-sided.
    constexpr float H = 1e-3f;
    float top = static_cast<float>(points_.size() - 1);
    Vector3 d = EvaluateUnit(std::min(u + H, top)) - EvaluateUnit(std::max(u - H, 0.0f));
    return d.normalized();
}

float PathCurve::FindClosestNormalized(Vector3 point) const {
    if (samplePoint_.size() < 2 || length_ <= 0.0f)
        return 0.0f;
    // A straight line needs no samples: the point is projected onto it, and the length check above
    // has ruled out coinciding points.
    if (points_.size() == 2) {
        Vector3 ab = points_[1] - points_[0];
        return Mathf::Clamp01(Vector3::Dot(point - points_[0], ab) / ab.sqrMagnitude());
    }
    float best = 0.0f;
    float bestSq = -1.0f;
    // The sampled polyline stands for the curve; each piece is checked exactly.
    for (size_t i = 1; i < samplePoint_.size(); ++i) {
        Vector3 a = samplePoint_[i - 1], ab = samplePoint_[i] - a;
        float len2 = ab.sqrMagnitude();
        float f = len2 > 0.0f ? Mathf::Clamp01(Vector3::Dot(point - a, ab) / len2) : 0.0f;
        float sq = (a + ab * f - point).sqrMagnitude();
        // A negative bestSq means no piece has been measured yet; on a tie the earlier piece
        // stays.
        if (bestSq < 0.0f || sq < bestSq) {
            bestSq = sq;
            // With sample distances 2.0 and 2.5 and f = 0.4 this is 2.2, which on a curve of
            // length 10 is returned as 0.22.
            best = sampleDistance_[i - 1] + (sampleDistance_[i] - sampleDistance_[i - 1]) * f;
        }
    }
    return best / length_;
}

}  // namespace platform

/*
 * Static helpers that hold no state: each result depends on the arguments alone, and SmoothDamp's
 * spring speed lives in a variable the caller owns. The blends build on Clamp01, and the angle
 * functions build on Repeat, which brings a difference into one turn before DeltaAngle picks the
 * shorter way. Trigonometry takes radians, while Repeat-based angle helpers work in degrees, so
 * Deg2Rad and Rad2Deg belong between the two.
 */
#pragma once
// Scalar helpers with the engine's float conventions (angles in degrees where the game uses them).
#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace platform {

struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // Far below the float step near 1, so 1 + Epsilon is still 1. Approximately uses its own 1e-6
    // tolerances instead.
    static constexpr float Epsilon = 1.17549435e-38f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    // plain functions under the engine's names
    static float Abs(float v) { return std::fabs(v); }
    static int Abs(int v) { return v < 0 ? -v : v; }
    static float Min(float a, float b) { return a < b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    // An empty list gives 0, because std::min needs at least one value.
    static float Min(std::initializer_list<float> values) {
        return values.size() ? std::min(values) : 0.0f;
    }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static float Max(std::initializer_list<float> values) {
        return values.size() ? std::max(values) : 0.0f;
    }
    static float Sqrt(float v) { return std::sqrt(v); }
    static float Pow(float v, float p) { return std::pow(v, p); }
    static float Exp(float v) { return std::exp(v); }
    static float Log(float v) { return std::log(v); }
    static float Log10(float v) { return std::log10(v); }
    static float Sin(float rad) { return std::sin(rad); }
    static float Cos(float rad) { return std::cos(rad); }
    static float Tan(float rad) { return std::tan(rad); }
    static float Asin(float v) { return std::asin(v); }
    static float Acos(float v) { return std::acos(v); }
    static float Atan(float v) { return std::atan(v); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Floor(float v) { return std::floor(v); }
    static float Ceil(float v) { return std::ceil(v); }
    // Halves round to the even neighbour (2.5 -> 2, 3.5 -> 4), as the engine always has.
    static float Round(float v) { return std::nearbyint(v); }
    // The rounded value must fit an int, since casting a float beyond that range is undefined;
    // ToIntSaturated is the bounded conversion.
    static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
    // Zero counts as positive, so the result is 1 or -1 and not 0.
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

    // clamping and blending
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    // Sums and products that stop at the ends of int instead of overflowing (stored counts).
    static int SaturatingAdd(int a, int b) {
        // Overflow needs two operands of the same sign, so the sign of b alone tells which end was
        // passed: INT_MAX + 1 stays INT_MAX.
        int r;
        return __builtin_add_overflow(a, b, &r) ? (b > 0 ? INT_MAX : INT_MIN) : r;
    }
    static int SaturatingMul(int a, int b) {
        int r;
        // A product with a zero operand can't overflow, so comparing the signs is enough to choose
        // the end.
        return __builtin_mul_overflow(a, b, &r) ? (((a < 0) != (b < 0)) ? INT_MIN : INT_MAX) : r;
    }
    // The nearest int toward zero, kept within int (NaN is 0).
    static int ToIntSaturated(double v) {
        // NaN is the one value unequal to itself. It must be caught first, as it would fail both
        // range tests below and reach the cast.
        if (!(v == v))
            return 0;
        return v >= 2147483647.0 ? INT_MAX : (v <= -2147483648.0 ? INT_MIN : static_cast<int>(v));
    }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Works for descending ranges too: InverseLerp(10, 0, 2.5) is -7.5 / -10 = 0.75. An empty
    // range gives 0 instead of dividing by zero.
    static float InverseLerp(float a, float b, float v) {
        return a == b ? 0.0f : Clamp01((v - a) / (b - a));
    }
    // Returns the target itself once it is within reach, so repeated calls settle on it exactly
    // instead of stepping back and forth. A negative maxDelta moves away from it.
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta)
            return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    // Hermite ease between 0 and 1 over t in [0, 1], scaled to [from, to].
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        // The cubic 3t^2 - 2t^3 is flat at both ends: t = 0.25 becomes 0.15625, so SmoothStep(0,
        // 100, 0.25) is 15.625.
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    // Critically damped spring toward `target`; `velocity` carries over between calls.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                            float deltaTime, float maxSpeed = Infinity);

    // repetition and angles in degrees
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // Folds a cycle of twice the length: PingPong(7, 5) repeats 7 within 10, then gives 5 - |7 -
    // 5| = 3.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    // The shortest turn from `current` to `target`, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        // From 350 to 10 the difference -340 repeats to 20; from 10 to 350 it is 340, which the
        // next step turns into -20.
        float d = Repeat(target - current, 360.0f);
        if (d > 180.0f)
            d -= 360.0f;
        return d;
    }
    // The result is not wrapped: LerpAngle(350, 10, 0.5) is 360.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float d = DeltaAngle(current, target);
        if (-maxDelta < d && d < maxDelta)
            return target;
        // Heads for current + d rather than target, so the step takes the short way round: from
        // 350 toward 10 with maxDelta 5 it gives 355.
        return MoveTowards(current, current + d, maxDelta);
    }

    // comparison
    static bool Approximately(float a, float b) {
        // The tolerance is relative for magnitudes above 1 (about 0.001 at 1000) and a fixed 1e-6
        // below, so values near zero can still match.
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
    }
};

inline float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                               float deltaTime, float maxSpeed) {
    // The floor keeps the division for omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits the gap the spring sees, and so its speed. Going from 0 to 10 with smoothTime 1 and
    // maxSpeed 2, the gap -10 becomes -2 and the working target 2; `original` keeps the real 10
    // for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    // `temp` has to be computed before this line, as it needs the velocity from the previous call.
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Never overshoot the target.
    if ((original - current > 0.0f) == (out > original)) {
        out = original;
        // `out` equals `original` by now, so the spring comes to rest with zero velocity; the
        // deltaTime test avoids 0 / 0.
        velocity = deltaTime > 0.0f ? (out - original) / deltaTime : 0.0f;
    }
    return out;
}

}  // namespace platform

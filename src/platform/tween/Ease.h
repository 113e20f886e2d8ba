#pragma once
// Easing curves for tweens and timed moves: a curve maps the linear progress 0..1 of a motion
// to its eased progress (0 at 0, 1 at 1; the back and elastic curves overshoot in between).
#include <optional>
#include <string>

namespace platform {

enum class EaseType {
    Linear,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
};

struct Ease {
    // The eased progress at linear progress t (t is clamped to 0..1).
    static float Evaluate(EaseType type, float t);
    // "linear", "easeInOutQuad", ... matched without regard to case; none for an unknown name.
    static std::optional<EaseType> Parse(const std::string& name);
    static const char* Name(EaseType type);
};

}  // namespace platform

/*
 * Computes easing curves from one formula per family and translates between curves and their
 * names. Evaluate splits the enum value into a family and a form, takes the family's "in" curve
 * from In, and mirrors or halves it for the other two forms. Parse and Name both search the NAMES
 * table. Nothing is stored between calls.
 */
#include "platform/tween/Ease.h"

#include <cctype>
#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {
namespace {

struct NamedEase {
    const char* name;
    EaseType type;
};

// A curve without a row here cannot be found by Parse, and Name reports it as "linear".
constexpr NamedEase NAMES[] = {
    {"linear", EaseType::Linear},
    {"easeInQuad", EaseType::EaseInQuad},
    {"easeOutQuad", EaseType::EaseOutQuad},
    {"easeInOutQuad", EaseType::EaseInOutQuad},
    {"easeInCubic", EaseType::EaseInCubic},
    {"easeOutCubic", EaseType::EaseOutCubic},
    {"easeInOutCubic", EaseType::EaseInOutCubic},
    {"easeInQuart", EaseType::EaseInQuart},
    {"easeOutQuart", EaseType::EaseOutQuart},
    {"easeInOutQuart", EaseType::EaseInOutQuart},
    {"easeInQuint", EaseType::EaseInQuint},
    {"easeOutQuint", EaseType::EaseOutQuint},
    {"easeInOutQuint", EaseType::EaseInOutQuint},
    {"easeInSine", EaseType::EaseInSine},
    {"easeOutSine", EaseType::EaseOutSine},
    {"easeInOutSine", EaseType::EaseInOutSine},
    {"easeInExpo", EaseType::EaseInExpo},
    {"easeOutExpo", EaseType::EaseOutExpo},
    {"easeInOutExpo", EaseType::EaseInOutExpo},
    {"easeInCirc", EaseType::EaseInCirc},
    {"easeOutCirc", EaseType::EaseOutCirc},
    {"easeInOutCirc", EaseType::EaseInOutCirc},
    {"easeInBack", EaseType::EaseInBack},
    {"easeOutBack", EaseType::EaseOutBack},
    {"easeInOutBack", EaseType::EaseInOutBack},
    {"easeInBounce", EaseType::EaseInBounce},
    {"easeOutBounce", EaseType::EaseOutBounce},
    {"easeInOutBounce", EaseType::EaseInOutBounce},
    {"easeInElastic", EaseType::EaseInElastic},
    {"easeOutElastic", EaseType::EaseOutElastic},
    {"easeInOutElastic", EaseType::EaseInOutElastic},
};

// The cast to unsigned char is needed because tolower is undefined for negative char values. Both
// texts must end together, so "easeIn" does not match "easeInQuad".
bool SameIgnoringCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return i == a.size() && !b[i];
}

// The "in" form of each family; the out and in-out forms are derived from it.
float In(EaseType family, float t) {
    constexpr float BACK = 1.70158f;
    switch (family) {
        case EaseType::EaseInQuad:
            return t * t;
        case EaseType::EaseInCubic:
            return t * t * t;
        case EaseType::EaseInQuart:
            return t * t * t * t;
        case EaseType::EaseInQuint:
            return t * t * t * t * t;
        case EaseType::EaseInSine:
            return 1.0f - std::cos(t * Mathf::PI / 2.0f);
        case EaseType::EaseInExpo:
            // The formula gives 2^-10, about 0.001, at t = 0, so the start is set to exactly 0.
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case EaseType::EaseInCirc:
            // Keeps a rounding error near t = 1 from putting a negative number under the root.
            return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
        case EaseType::EaseInBack:
            // Dips below 0 before it rises: t = 0.5 gives about -0.088.
            return t * t * ((BACK + 1.0f) * t - BACK);
        case EaseType::EaseInBounce: {
            // Mirror of the bounce that lands at 1.
            float u = 1.0f - t;
            float out;
            if (u < 1.0f / 2.75f)
                out = 7.5625f * u * u;
            else if (u < 2.0f / 2.75f)
                u -= 1.5f / 2.75f, out = 7.5625f * u * u + 0.75f;
            else if (u < 2.5f / 2.75f)
                u -= 2.25f / 2.75f, out = 7.5625f * u * u + 0.9375f;
            else
                u -= 2.625f / 2.75f, out = 7.5625f * u * u + 0.984375f;
            return 1.0f - out;
        }
        case EaseType::EaseInElastic:
            // The ends are returned as they are; at t = 0 the formula would give about -0.0005
            // instead of 0.
            if (t <= 0.0f || t >= 1.0f)
                return t;
            return -std::pow(2.0f, 10.0f * (t - 1.0f)) *
                   std::sin((t - 1.075f) * (2.0f * Mathf::PI) / 0.3f);
        default:
            return t;
    }
}

}  // namespace

float Ease::Evaluate(EaseType type, float t) {
    t = Mathf::Clamp01(t);
    if (type == EaseType::Linear)
        return t;
    // Depends on the enum order: Linear first, then groups of three as in, out, in-out.
    // EaseInOutCubic is 6, so index is 5, family is 1 + 1 * 3 = 4 (EaseInCubic) and the form is 5
    // % 3 = 2. A new family must be added as a whole group.
    int index = static_cast<int>(type) - 1;
    auto family = static_cast<EaseType>(1 + (index / 3) * 3);
    switch (index % 3) {
        case 0:
            return In(family, t);
        case 1:
            // The "in" curve turned end for end: quad at t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
            return 1.0f - In(family, 1.0f - t);
        default:
            // Each half runs the "in" curve at double speed and half height, the second one
            // mirrored: cubic gives 0.0625 at t = 0.25 and 0.9375 at t = 0.75, and the halves meet
            // at 0.5.
            return t < 0.5f ? In(family, 2.0f * t) / 2.0f
                            : 1.0f - In(family, 2.0f - 2.0f * t) / 2.0f;
    }
}

std::optional<EaseType> Ease::Parse(const std::string& name) {
    for (const NamedEase& n : NAMES) {
        if (SameIgnoringCase(name, n.name))
            return n.type;
    }
    return std::nullopt;
}

const char* Ease::Name(EaseType type) {
    for (const NamedEase& n : NAMES) {
        if (n.type == type)
            return n.name;
    }
    return "linear";
}

}  // namespace platform

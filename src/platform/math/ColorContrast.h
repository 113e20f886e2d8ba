#pragma once
// Contrast of colours as the web's accessibility guidelines measure it: the relative luminance
// of an sRGB colour and the ratio (lighter + 0.05) / (darker + 0.05), from 1 to 21. Body text
// reads at 4.5:1 and more, large text at 3:1.
#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"

namespace platform {

inline float RelativeLuminance(Color c) {
    auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

inline float ContrastRatio(Color a, Color b) {
    float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace platform

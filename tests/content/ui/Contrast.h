#pragma once
// What the contrast test needs beside platform/math/ColorContrast.h: a colour drawn over another
// and the contrast a text's size asks for.
#include <algorithm>

#include "platform/math/Color.h"

namespace uitest {

// `over` drawn with its alpha on an opaque `under`.
inline platform::Color Over(platform::Color over, platform::Color under) {
    float a = std::clamp(over.a, 0.0f, 1.0f);
    return {over.r * a + under.r * (1 - a), over.g * a + under.g * (1 - a),
            over.b * a + under.b * (1 - a), 1.0f};
}

// Large text needs 3:1, body text 4.5:1. Large is 24 px and more, or 18.5 px bold; a canvas unit
// is a third of a pixel of a 360-point-wide phone.
inline float RequiredContrast(float canvasUnits, bool bold) {
    float px = canvasUnits / 3.0f;
    return px >= 24.0f || (bold && px >= 18.5f) ? 3.0f : 4.5f;
}

}  // namespace uitest

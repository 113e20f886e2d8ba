#pragma once
// Scene-wide light settings: the ambient light that every lit surface receives.
#include "platform/math/Color.h"

namespace platform {

struct RenderSettings {
    static Color ambientLight();
    static void ambientLight(Color value);
};

}  // namespace platform

#pragma once
// Where colour and alpha tracks go when a track brings no setter of its own: the UI's graphics
// (colour, alpha) and canvas groups (alpha) unless a program installs setters of its own.
#include <functional>

#include "platform/math/Color.h"

namespace platform {

class GameObject;

struct AnimationBindings {
    // Each returns false when the object has nothing to take the value. An empty setter puts
    // back the UI default.
    using ColorSetter = std::function<bool(GameObject&, Color)>;
    using AlphaSetter = std::function<bool(GameObject&, float)>;
    static void SetColorSetter(ColorSetter setter);
    static void SetAlphaSetter(AlphaSetter setter);
    static bool ApplyColor(GameObject& target, Color value);
    static bool ApplyAlpha(GameObject& target, float value);
};

}  // namespace platform

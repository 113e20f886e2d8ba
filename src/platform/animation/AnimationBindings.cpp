/*
 * Passes a colour or alpha value to the installed setter or, without one, to a UI component of the
 * target. The setters are shared by the whole program and read at each call, so a newly installed
 * one acts from the next value on.
 */
#include "platform/animation/AnimationBindings.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {
// A function-local static is built on first use, so a setter can be installed even during another
// file's static initialisation.
AnimationBindings::ColorSetter& Color_() {
    static AnimationBindings::ColorSetter setter;
    return setter;
}
AnimationBindings::AlphaSetter& Alpha_() {
    static AnimationBindings::AlphaSetter setter;
    return setter;
}
}  // namespace

void AnimationBindings::SetColorSetter(ColorSetter setter) {
    Color_() = std::move(setter);
}
void AnimationBindings::SetAlphaSetter(AlphaSetter setter) {
    Alpha_() = std::move(setter);
}

// Without an installed setter: the object's UI graphic takes the colour; a canvas group takes
// the alpha, or else the graphic's colour does.
bool AnimationBindings::ApplyColor(GameObject& target, Color value) {
    if (Color_())
        return Color_()(target, value);
    Graphic* graphic = target.GetComponent<Graphic>();
    if (!graphic)
        return false;
    graphic->color = value;
    return true;
}

bool AnimationBindings::ApplyAlpha(GameObject& target, float value) {
    // The setter's answer is final: false does not lead on to the canvas group or the graphic.
    if (Alpha_())
        return Alpha_()(target, value);
    if (auto* group = target.GetComponent<CanvasGroup>()) {
        group->alpha = value;
        return true;
    }
    Graphic* graphic = target.GetComponent<Graphic>();
    if (!graphic)
        return false;
    graphic->color.a = value;
    return true;
}

}  // namespace platform

/*
 * Gives a graphic a RectTransform on waking if it lacks one, and combines colour, tint and group
 * alpha for drawing.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"

namespace platform {

void Graphic::Awake() {
    if (!GetComponent<RectTransform>())
        gameObject()->AddComponent<RectTransform>();
}

Color32 Graphic::DrawColor(const UiElementState& state) const {
    Color c = color * tint_;
    c.a *= state.alpha;
    return Color32(c);
}

}  // namespace platform

/*
 * Sets sizeDelta from the preferred size reported by the first live, enabled layout source on the
 * same object, and changes nothing without one.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutGroup.h"

namespace platform {

void ContentSizeFitter::Fit(RectTransform& self, const Rect& parentRect) {
    ILayoutSource* source = nullptr;
    for (auto& c : gameObject()->components()) {
        if (!c->IsAlive() || !c->enabled())
            continue;
        if ((source = dynamic_cast<ILayoutSource*>(c.get())))
            break;
    }
    if (!source)
        return;
    if (horizontalFit == FitMode::PreferredSize) {
        float w = source->LayoutPreferredWidth();
        // sizeDelta is the size beyond the anchor span: with a 400-unit parent, anchors 0 to 1 and
        // a preferred width of 300, it becomes -100.
        self.sizeDelta.x = w - parentRect.width * (self.anchorMax.x - self.anchorMin.x);
    }
    if (verticalFit == FitMode::PreferredSize) {
        // Read after the horizontal fit, since the preferred height depends on the final width.
        float width = self.LocalRectIn(parentRect).width;
        float h = source->LayoutPreferredHeight(width);
        self.sizeDelta.y = h - parentRect.height * (self.anchorMax.y - self.anchorMin.y);
    }
}

}  // namespace platform

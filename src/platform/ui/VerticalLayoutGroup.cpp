/*
 * Stacks children in two passes: the first measures every child and sums the heights, the second
 * places them, since the starting offset depends on the total. The preferred size methods use the
 * same padding, spacing and ChildHeight rules as the arrangement, so a change to one must be made
 * in the other.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include <algorithm>

namespace platform {

float VerticalLayoutGroup::ChildHeight(RectTransform& child, float width) const {
    return childControlHeight ? PreferredHeight(child, width) : child.rect().height;
}

void VerticalLayoutGroup::ArrangeChildren(RectTransform& self, const Rect& rect) {
    auto children = LayoutChildren(self);
    float inner = std::max(0.0f, rect.width - padding.horizontal());
    std::vector<Vector2> sizes;
    float total = 0;
    for (RectTransform* c : children) {
        float w = childControlWidth ? inner : c->rect().width;
        float h = ChildHeight(*c, w);
        sizes.push_back({w, h});
        total += h;
    }
    if (!children.empty())
        total += spacing * static_cast<float>(children.size() - 1);
    float free = rect.height - padding.vertical() - total;
    // With height 300, padding 10 above and below and a total of 180, free is 100; a middle
    // alignment starts at 10 + 100 * 0.5 = 60. Content that is too tall starts at the top padding
    // and runs past the bottom.
    float y = padding.top + std::max(0.0f, free) * (1 - AnchorY(childAlignment));
    for (size_t i = 0; i < children.size(); ++i) {
        // The offset is zero when the child takes the inner width.
        float x = padding.left + (inner - sizes[i].x) * AnchorX(childAlignment);
        Place(*children[i], x, y, sizes[i].x, sizes[i].y);
        y += sizes[i].y + spacing;
    }
}

float VerticalLayoutGroup::LayoutPreferredWidth() {
    float w = 0;
    for (RectTransform* c : LayoutChildren(*GetComponent<RectTransform>()))
        w = std::max(w, PreferredWidth(*c));
    return w + padding.horizontal();
}

float VerticalLayoutGroup::LayoutPreferredHeight(float width) {
    auto children = LayoutChildren(*GetComponent<RectTransform>());
    // Children are measured at the width they will be given, because a child's preferred height
    // can depend on it.
    float inner = std::max(0.0f, width - padding.horizontal());
    float h = padding.vertical();
    for (RectTransform* c : children)
        h += ChildHeight(*c, childControlWidth ? inner : c->rect().width);
    if (!children.empty())
        h += spacing * static_cast<float>(children.size() - 1);
    return h;
}

}  // namespace platform

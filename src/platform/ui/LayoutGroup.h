#pragma once
// Base of the layout groups that place their children (vertical lists, grids), and the size
// queries they share: a child's preferred size comes from its LayoutElement, from a component
// that measures itself (texts, nested groups), or from its own rectangle.
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"

namespace platform {

// A component that knows the size its content wants (in canvas units).
struct ILayoutSource {
    virtual ~ILayoutSource() = default;
    virtual float LayoutPreferredWidth() = 0;
    virtual float LayoutPreferredHeight(float width) = 0;
};

class LayoutGroup : public Component, public ILayoutSource {
  public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children inside `rect` (this object's local rectangle).
    virtual void ArrangeChildren(RectTransform& self, const Rect& rect) = 0;

    // active children that take part in the layout, in sibling order
    static std::vector<RectTransform*> LayoutChildren(const RectTransform& self);
    static float PreferredWidth(RectTransform& rt);
    static float PreferredHeight(RectTransform& rt, float width);

  protected:
    // Puts a child's rectangle at (x, y below the top edge) with a size, anchored top-left.
    static void Place(RectTransform& child, float x, float yFromTop, float width, float height);
};

}  // namespace platform

#pragma once
// Stacks its children from the top down (menu lists, the rows of a scroll list).
#include "platform/ui/LayoutGroup.h"

namespace platform {

class VerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    bool childControlWidth = true;    // children take the inner width
    bool childControlHeight = false;  // children take their preferred height

    void ArrangeChildren(RectTransform& self, const Rect& rect) override;
    float LayoutPreferredWidth() override;
    float LayoutPreferredHeight(float width) override;

  private:
    float ChildHeight(RectTransform& child, float width) const;
};

}  // namespace platform

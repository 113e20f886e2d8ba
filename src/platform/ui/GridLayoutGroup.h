#pragma once
// Places its children in cells of one size, row by row or column by column (swatch grids,
// shop slots).
#include "platform/ui/LayoutGroup.h"

namespace platform {

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Axis startAxis = Axis::Horizontal;  // fill rows first
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    // Cells and spacing shrink alike (never grow) when the block would not fit inside the
    // padding: a row of answer cards on a narrow screen.
    bool shrinkToFit = false;

    void ArrangeChildren(RectTransform& self, const Rect& rect) override;
    float LayoutPreferredWidth() override;
    float LayoutPreferredHeight(float width) override;

    // columns and rows for `count` children in a rectangle this wide
    void GridSize(int count, float width, int& columns, int& rows) const;
};

}  // namespace platform

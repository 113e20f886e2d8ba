/*
 * Arranges children in a grid of equal cells. GridSize turns a child count and a width into
 * columns and rows, and both the placement and the preferred-size queries start from it. Placement
 * may then shrink the block, aligns it in the padded area and sets each child by its index; the
 * preferred sizes use the unshrunk cellSize and spacing.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace platform {

void GridLayoutGroup::GridSize(int count, float width, int& columns, int& rows) const {
    int fixed = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = fixed;
            break;
        case Constraint::FixedRowCount:
            // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
            columns = std::max(1, (count + fixed - 1) / fixed);
            break;
        case Constraint::Flexible: {
            // A row of n cells has only n - 1 gaps, so one extra spacing is added before dividing:
            // width 320, cells 100, spacing 10 and no padding give 330 / 110 = 3 columns. The
            // small epsilon keeps rounding error from losing the last column.
            float inner = width - padding.horizontal() + spacing.x;
            float step = cellSize.x + spacing.x;
            columns =
                step > 0 ? std::max(1, static_cast<int>(std::floor(inner / step + 1e-4f))) : 1;
            break;
        }
    }
    if (constraint != Constraint::FixedColumnCount)
        columns = std::min(columns, std::max(1, count));
    rows = count > 0 ? (count + columns - 1) / columns : 0;
    if (constraint == Constraint::FixedRowCount)
        rows = std::min(rows, fixed);
}

void GridLayoutGroup::ArrangeChildren(RectTransform& self, const Rect& rect) {
    auto children = LayoutChildren(self);
    int n = static_cast<int>(children.size());
    int columns = 1, rows = 0;
    GridSize(n, rect.width, columns, rows);
    if (startAxis == Axis::Vertical && constraint != Constraint::FixedColumnCount && rows > 0) {
        // Filling column by column can need fewer columns: 5 children at 4 columns make 2 rows,
        // and at 2 per column they fill only 3.
        columns = (n + rows - 1) / rows;
    }
    Vector2 cell = cellSize, gap = spacing;
    float blockW = columns * cell.x + std::max(0, columns - 1) * gap.x;
    float blockH = rows * cell.y + std::max(0, rows - 1) * gap.y;
    if (shrinkToFit && blockW > 0 && blockH > 0) {
        float scale = std::min({1.0f, (rect.width - padding.horizontal()) / blockW,
                                (rect.height - padding.vertical()) / blockH});
        // Padding larger than the rectangle would make the scale negative; the cells collapse to
        // zero size instead.
        scale = std::max(scale, 0.0f);
        cell = cell * scale;
        gap = gap * scale;
        blockW *= scale;
        blockH *= scale;
    }
    float x0 = padding.left +
               std::max(0.0f, rect.width - padding.horizontal() - blockW) * AnchorX(childAlignment);
    float y0 = padding.top + std::max(0.0f, rect.height - padding.vertical() - blockH) *
                                 (1 - AnchorY(childAlignment));
    for (int i = 0; i < n; ++i) {
        int col = startAxis == Axis::Horizontal ? i % columns : i / std::max(1, rows);
        int row = startAxis == Axis::Horizontal ? i / columns : i % std::max(1, rows);
        Place(*children[i], x0 + col * (cell.x + gap.x), y0 + row * (cell.y + gap.y), cell.x,
              cell.y);
    }
}

float GridLayoutGroup::LayoutPreferredWidth() {
    int n = static_cast<int>(LayoutChildren(*GetComponent<RectTransform>()).size());
    int columns = 1, rows = 0;
    GridSize(n, GetComponent<RectTransform>()->rect().width, columns, rows);
    return padding.horizontal() + columns * cellSize.x + std::max(0, columns - 1) * spacing.x;
}

float GridLayoutGroup::LayoutPreferredHeight(float width) {
    int n = static_cast<int>(LayoutChildren(*GetComponent<RectTransform>()).size());
    int columns = 1, rows = 0;
    GridSize(n, width, columns, rows);
    return padding.vertical() + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
}

}  // namespace platform

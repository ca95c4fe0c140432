/*
 * Arranges children in a grid of equal cells, with the number of columns or rows either fixed or
 * taken from the room in the rect. The input methods report the space wanted per axis, and the
 * layout methods then size and place the children. Order matters: the vertical steps read the
 * rect's width, so the horizontal pass has to be finished first. The setters mark the layout dirty
 * rather than moving anything themselves.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine {

namespace {

// Division rounded up, for counting the lines that hold a cells at b per line: 7 children at 3 per
// line give (7 + 3 - 1) / 3 = 3.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : 0;
}

}  // namespace

void GridLayoutGroup::SetCellSize(Vector2 size) {
    m_CellSize = size;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing) {
    m_Spacing = spacing;
    SetDirty();
}

void GridLayoutGroup::SetStartCorner(GridCorner corner) {
    m_StartCorner = corner;
    SetDirty();
}

void GridLayoutGroup::SetStartAxis(GridAxis axis) {
    m_StartAxis = axis;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(GridConstraint constraint) {
    m_Constraint = constraint;
    SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int count) {
    // Kept at 1 or more because the count is used as a divisor.
    m_ConstraintCount = std::max(1, count);
    SetDirty();
}

int GridLayoutGroup::CellsThatFit(int axis) const {
    Rect rect = GetRectTransform().GetRect();
    float size = axis == 0 ? rect.width - static_cast<float>(GetPadding().Horizontal())
                           : rect.height - static_cast<float>(GetPadding().Vertical());
    float cell = axis == 0 ? m_CellSize.x + m_Spacing.x : m_CellSize.y + m_Spacing.y;
    float spacing = axis == 0 ? m_Spacing.x : m_Spacing.y;
    if (cell <= 0) {
        return INT_MAX;
    }
    // The last cell needs no spacing after it, so one spacing is added to the room: with 320 free,
    // cells of 100 and spacing 10, 330 / 110 gives 3. The small extra keeps a rounding error from
    // losing a cell that fits exactly, and a rect too small for one cell still gets one.
    return std::max(1, static_cast<int>(std::floor((size + spacing + 0.001f) / cell)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(GetRectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (m_Constraint == GridConstraint::FixedColumnCount) {
        minColumns = preferredColumns = m_ConstraintCount;
    } else if (m_Constraint == GridConstraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, m_ConstraintCount);
    } else {
        // Aims for a roughly square grid: 7 children have a root of about 2.65, so 3 columns are
        // preferred while the minimum stays at 1. With cells of 100, spacing 10 and no padding
        // that asks for 3 * 110 - 10 = 320, and for at least 100.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    auto padding = static_cast<float>(GetPadding().Horizontal());
    SetLayoutInputForAxis(
        padding + (m_CellSize.x + m_Spacing.x) * static_cast<float>(minColumns) - m_Spacing.x,
        padding + (m_CellSize.x + m_Spacing.x) * static_cast<float>(preferredColumns) - m_Spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(GetRectChildren().size());
    int rows = 1;
    if (m_Constraint == GridConstraint::FixedColumnCount) {
        rows = CeilDiv(count, m_ConstraintCount);
    } else if (m_Constraint == GridConstraint::FixedRowCount) {
        rows = m_ConstraintCount;
    } else {
        // Without a constraint the rows depend on how many columns fit the width the rect has now.
        rows = CeilDiv(count, CellsThatFit(0));
    }
    float space = static_cast<float>(GetPadding().Vertical()) +
                  (m_CellSize.y + m_Spacing.y) * static_cast<float>(rows) - m_Spacing.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

// Only the widths count here. Columns can depend on the height as well, so the real x positions
// are set in SetLayoutVertical and the 0 is a placeholder.
void GridLayoutGroup::SetLayoutHorizontal() {
    for (RectTransform* child : GetRectChildren()) {
        SetChildAlongAxis(*child, 0, 0.0f, m_CellSize.x);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    const std::vector<RectTransform*>& children = GetRectChildren();
    int count = static_cast<int>(children.size());
    // With no children the clamps below would get an upper bound of 0 under a lower bound of 1,
    // which std::clamp does not allow.
    if (count == 0) {
        return;
    }
    int cellsX = 1, cellsY = 1;
    if (m_Constraint == GridConstraint::FixedColumnCount) {
        cellsX = m_ConstraintCount;
        cellsY = std::max(1, CeilDiv(count, cellsX));
    } else if (m_Constraint == GridConstraint::FixedRowCount) {
        cellsY = m_ConstraintCount;
        cellsX = std::max(1, CeilDiv(count, cellsY));
    } else {
        cellsX = CellsThatFit(0);
        cellsY = CellsThatFit(1);
    }
    // The actual counts describe the block the children fill, not the room there is. With 7
    // children, 3 columns and room for 5 rows, filling along rows gives a block of 3 by 3; with 2
    // children it shrinks to 2 by 1. Aligning that block keeps a partly filled grid from being
    // placed as if it were full.
    int perMainAxis = 0, actualX = 0, actualY = 0;
    if (m_StartAxis == GridAxis::Horizontal) {
        perMainAxis = cellsX;
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
    }
    float requiredX =
        static_cast<float>(actualX) * m_CellSize.x + static_cast<float>(actualX - 1) * m_Spacing.x;
    float requiredY =
        static_cast<float>(actualY) * m_CellSize.y + static_cast<float>(actualY - 1) * m_Spacing.y;
    float startX = GetStartOffset(0, requiredX);
    float startY = GetStartOffset(1, requiredY);
    int corner = static_cast<int>(m_StartCorner);
    for (int i = 0; i < count; ++i) {
        // The remainder steps along the start axis and the quotient counts finished lines. At 3
        // per line, child 5 lands at column 2, row 1 when filling horizontally and at column 1,
        // row 2 when filling vertically.
        int x = m_StartAxis == GridAxis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = m_StartAxis == GridAxis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Corner values 1 and 3 mirror the columns, and 2 and 3 mirror the rows. Mirroring is
        // within the used block: with 3 columns, column 0 becomes 2.
        if (corner % 2 == 1) {
            x = actualX - 1 - x;
        }
        if (corner / 2 == 1) {
            y = actualY - 1 - y;
        }
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        // Each step is a cell plus its spacing, so with cells of 100 and spacing 10 column 2
        // starts 220 after startX.
        SetChildAlongAxis(child, 0, startX + (m_CellSize.x + m_Spacing.x) * static_cast<float>(x),
                          m_CellSize.x);
        SetChildAlongAxis(child, 1, startY + (m_CellSize.y + m_Spacing.y) * static_cast<float>(y),
                          m_CellSize.y);
    }
}

}  // namespace Engine

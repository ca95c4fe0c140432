#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Places children in cells of one size, filling rows (or columns) from a start corner; the number
// of columns or rows follows the rect's size or a fixed count.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 GetCellSize() const { return m_CellSize; }
    void SetCellSize(Vector2 size);
    Vector2 GetSpacing() const { return m_Spacing; }
    void SetSpacing(Vector2 spacing);
    GridCorner GetStartCorner() const { return m_StartCorner; }
    void SetStartCorner(GridCorner corner);
    GridAxis GetStartAxis() const { return m_StartAxis; }
    void SetStartAxis(GridAxis axis);
    GridConstraint GetConstraint() const { return m_Constraint; }
    void SetConstraint(GridConstraint constraint);
    int GetConstraintCount() const { return m_ConstraintCount; }
    // At least 1.
    void SetConstraintCount(int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    int CellsThatFit(int axis) const;

    Vector2 m_CellSize{100, 100};
    Vector2 m_Spacing;
    GridCorner m_StartCorner = GridCorner::UpperLeft;
    GridAxis m_StartAxis = GridAxis::Horizontal;
    GridConstraint m_Constraint = GridConstraint::Flexible;
    int m_ConstraintCount = 2;
};

}  // namespace Engine

#pragma once
// Places the children in cells of one size, row by row from the upper left inside
// the padding, the spacing between cells. The columns are a fixed count when the
// constraint says so, else as many as fit the width (at least one).

#include "platform/core/Vector2.h"
#include "platform/ui/LayoutGroup.h"

namespace Platform::Ui {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount };

    Core::Vector2 cellSize() const { return m_CellSize; }
    void SetCellSize(Core::Vector2 s) { m_CellSize = s; }
    Core::Vector2 spacing() const { return m_Spacing; }
    void SetSpacing(Core::Vector2 s) { m_Spacing = s; }
    Constraint constraint() const { return m_Constraint; }
    void SetConstraint(Constraint c) { m_Constraint = c; }
    int constraintCount() const { return m_ConstraintCount; }
    void SetConstraintCount(int n) { m_ConstraintCount = n < 1 ? 1 : n; }

    // Columns the children are placed in for the object's present width.
    int ColumnCount() const;
    void Rebuild() override;

private:
    Core::Vector2 m_CellSize{100.0f, 100.0f};
    Core::Vector2 m_Spacing;
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
};

} // namespace Platform::Ui

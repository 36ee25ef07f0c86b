/*
 * Turns a child's index into a column and a row, and those into an offset for Place; a flexible
 * column count is worked out anew on each Rebuild, so a resized object reflows.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Platform::Ui {

int GridLayoutGroup::ColumnCount() const
{
    if (m_Constraint == Constraint::FixedColumnCount) {
        return m_ConstraintCount;
    }
    const auto self = GetComponent<RectTransform>();
    if (!self) {
        return 1;
    }
    const float inner = self->rect().width - padding().horizontal();
    const float step = m_CellSize.x + m_Spacing.x;
    if (step <= 0.0f) {
        return 1;
    }
    // The last cell needs no spacing after it, so one spacing is added to the width: cells of 16
    // with spacing 4 in a width of 60 give 64 / 20 = 3.2, hence 3.
    return std::max(1, static_cast<int>(std::floor((inner + m_Spacing.x) / step)));
}

void GridLayoutGroup::Rebuild()
{
    if (!GetComponent<RectTransform>()) {
        return;
    }
    const int columns = ColumnCount();
    int index = 0;
    for (RectTransform* child : RectChildren()) {
        // Relies on columns being at least 1, which SetConstraintCount and ColumnCount both
        // ensure.
        const int column = index % columns;
        const int row = index / columns;
        Place(*child, padding().left + static_cast<float>(column) * (m_CellSize.x + m_Spacing.x),
              padding().top + static_cast<float>(row) * (m_CellSize.y + m_Spacing.y), m_CellSize.x, m_CellSize.y);
        ++index;
    }
}

} // namespace Platform::Ui

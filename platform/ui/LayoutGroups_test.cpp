// The vertical and the grid layout place the children drawn where they show.
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/UiTestPass.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

using namespace Platform::Ui;
using Platform::Core::Color;
using Platform::Core::Color32;
using Platform::Ui::Testing::UiPass;

namespace {
// Black is expected where no child is drawn, red and blue where a child of that colour is.
constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
} // namespace

TEST_F(UiPass, AVerticalLayoutStacksItsChildrenInsideThePaddingAndSkipsInactiveOnes)
{
    auto panel = Rect("Panel", *root, 0, 0, 64, 64);
    auto layout = panel->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom.
    layout->SetPadding({4, 8, 2, 0});
    layout->SetSpacing(3);
    Box("A", *panel, 0, 0, 10, 10, Color::red());
    // At 30 high, this child would push B far below row 15 if it were counted.
    Box("Hidden", *panel, 0, 0, 10, 30, Color::white())->gameObject()->SetActive(false);
    Box("B", *panel, 0, 0, 10, 6, Color::blue());
    Frame(); // laid out late in this frame, drawn in the next
    Frame();
    struct Probe {
        int x, y;
        Color32 colour;
        const char* what;
    };
    // The padding leaves columns 4 to 55 of the 64. A, 10 high, fills rows 2 to 11, the spacing of
    // 3 takes rows 12 to 14, and B, 6 high, fills rows 15 to 20.
    const Probe probes[] = {
        {4, 2, kRed, "A's upper left inside the padding"},
        {55, 11, kRed, "A spans the width inside the padding"},
        {56, 11, kBlack, "right padding"},
        {4, 13, kBlack, "the spacing"},
        {4, 15, kBlue, "B after the spacing, not the hidden"},
        {4, 21, kBlack, "B keeps its height"},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(At(p.x, p.y), p.colour) << p.what;
    }
}

TEST_F(UiPass, AGridPlacesCellsRowByRowInAsManyColumnsAsFitOrAFixedCount)
{
    auto panel = Rect("Panel", *root, 0, 0, 64, 64);
    auto grid = panel->AddComponent<GridLayoutGroup>();
    grid->SetPadding({2, 2, 2, 2});
    grid->SetCellSize({16, 8});
    grid->SetSpacing({4, 2});
    // The boxes start as single pixels at the panel's corner, so the positions and sizes checked
    // below come from the grid.
    for (int i = 0; i < 4; ++i) {
        Box("Cell" + std::to_string(i), *panel, 0, 0, 1, 1, i % 2 ? Color::blue() : Color::red());
    }
    struct Case {
        GridLayoutGroup::Constraint constraint;
        int count;
        int columns;
    };
    // (64 - 4 + 4) / 20 = 3.2 columns fit.
    for (const Case c : {Case{GridLayoutGroup::Constraint::Flexible, 0, 3},
                         Case{GridLayoutGroup::Constraint::FixedColumnCount, 1, 1}}) {
        grid->SetConstraint(c.constraint);
        // The setter raises the flexible case's 0 to 1, and the flexible count does not use it.
        grid->SetConstraintCount(c.count);
        // Can be asked before a frame has run, as the count comes from the present settings and
        // not from the last placement.
        EXPECT_EQ(grid->ColumnCount(), c.columns);
        // The new constraint moves the cells late in the first frame, so the second is the one
        // that shows them.
        Frame();
        Frame();
        // The fourth cell (index 3) is blue and stands at its column and row.
        const int column = 3 % c.columns;
        const int row = 3 / c.columns;
        // Steps are cell plus spacing, 16 + 4 across and 8 + 2 down, after a padding of 2. With
        // three columns the fourth cell is at column 0, row 1, so at (2, 12); with one column it
        // is at row 3, so at (2, 32).
        const int x = 2 + column * 20;
        const int y = 2 + row * 10;
        EXPECT_EQ(At(x, y), kBlue) << c.columns << " columns: upper left of the fourth cell";
        // Offsets 15 and 7 reach the last pixel of a 16 by 8 cell; offset 16 is the first column
        // past it.
        EXPECT_EQ(At(x + 15, y + 7), kBlue) << c.columns << " columns: lower right of the fourth cell";
        EXPECT_EQ(At(x + 16, y), kBlack) << "the spacing right of it";
        EXPECT_EQ(At(2, 2), kRed) << "the first cell";
    }
}

#pragma once
// The crossing of two picked lines that the opposite-angle and bisector tools
// build at: where the lines meet, and the unit direction from there towards
// each line's farther end.

#include "game/construction/tools/RlBase.h"

#include <optional>

namespace Mirabon::Zovudedu::Core::Rules {

struct RlLineCrossing {
    using Vector2 = Platform::Core::Vector2;

    Vector2 I;
    Vector2 d1;
    Vector2 d2;

    // None unless both elements are lines and they are not parallel.
    static std::optional<RlLineCrossing> Of(const RlBase::ElementList& elements);
    // The two picks of a line tool: a line at the gesture's start, then another
    // at a later pick, which runs the rule; the same line twice is ignored.
    static void PickTwoLines(RlBase& tool);
    // The picked lines drawn as full lines.
    static void DrawPicked(const RlBase& tool);
};

} // namespace Mirabon::Zovudedu::Core::Rules

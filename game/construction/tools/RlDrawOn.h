#pragma once
// How the tools outside the level tool list put new lines on the board: each
// goes in hidden and is then drawn on by its own effect, one after another. A
// line built from a point and a direction ends at the world end on that side, so
// that both its ends are points of its carrier and the carrier gives it pieces.

#include "game/elements/ElementBase.h"

#include "platform/core/Vector2.h"

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementGraphManager;
class ElementLineBase;
}

namespace Mirabon::Zovudedu::Core::Rules {

class RlDrawOn {
public:
    using LinePtr = std::shared_ptr<Elements::ElementLineBase>;

    // Inserts every line hidden (targets tested, animated) and queues their
    // draw-on effects in order on the level's main timeline; the lines the graph
    // refuses as duplicates are drawn on all the same, as the segment tool does.
    static void AddLinesInTurn(Elements::ElementGraphManager& graph, const std::vector<LinePtr>& lines);
    // Where the line from `from` through `through` meets the edge of the board's
    // world (x or y at the carrier lines' world end, as a carrier through the two
    // points extends itself), on the side of `through`.
    static Platform::Core::Vector2 WorldEndTowards(Platform::Core::Vector2 from, Platform::Core::Vector2 through);
};

} // namespace Mirabon::Zovudedu::Core::Rules

#pragma once
// How the tools outside the level tool list put new lines on the board: each
// goes in hidden and is then drawn on by its own effect, one after another.

#include "game/elements/ElementBase.h"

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
};

} // namespace Mirabon::Zovudedu::Core::Rules

/*
 * Puts a batch of lines on the board hidden and queues their drawing as one series, and works out
 * where a directed line reaches the world's edge. Null lines are skipped throughout.
 */
#include "game/construction/tools/RlDrawOn.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementLineBase.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/actions/ActionSerie.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/effects/drawing/ActionDrawLine.h"

#include <cmath>

namespace Mirabon::Zovudedu::Core::Rules {

void RlDrawOn::AddLinesInTurn(Elements::ElementGraphManager& graph, const std::vector<LinePtr>& lines)
{
    auto serie = std::make_shared<Actions::ActionSerie>();
    for (const auto& line : lines) {
        if (!line) {
            continue;
        }
        // Set before the insert, so the line doesn't enter the graph already visible ahead of its
        // effect.
        line->m_DrawElt = false;
        graph.AddElt(line, 0, {}, true, true);
        serie->AddAction(std::make_shared<Actions::ActionDrawLine>(line));
    }
    auto* level = Levels::LevelController::instance;
    if (level != nullptr && level->actionManager) {
        level->actionManager->Add(serie);
    } else {
        // Without a board to animate on, the lines show at once.
        for (const auto& line : lines) {
            if (line) {
                line->m_DrawElt = true;
            }
        }
    }
}

Platform::Core::Vector2 RlDrawOn::WorldEndTowards(Platform::Core::Vector2 from, Platform::Core::Vector2 through)
{
    const Platform::Core::Vector2 d = through - from;
    const float end = Elements::ElementCargoLine::WorldEnd;
    // The axis the carrier extends along: x unless the line is steeper.
    if (std::abs(d.x) > std::abs(d.y)) {
        const float x = d.x > 0.0f ? end : -end;
        // Scales the direction until x reaches the end: with the end at W, from (0, 0) through (2,
        // 1) gives (W, W/2).
        return from + d * ((x - from.x) / d.x);
    }
    // Here d.x is no larger than d.y in size, so a zero d.y means the points coincide and give no
    // direction.
    if (d.y == 0.0f) {
        return through;
    }
    const float y = d.y > 0.0f ? end : -end;
    return from + d * ((y - from.y) / d.y);
}

} // namespace Mirabon::Zovudedu::Core::Rules

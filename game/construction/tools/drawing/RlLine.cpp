/*
 * Replaces the preview stroke and the element built by RlLineSegment, whose picking, input check
 * and insertion stay in use and reach these overrides through virtual calls.
 */
#include "game/construction/tools/drawing/RlLine.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/foundation/drawing/DrawUtility.h"

namespace Mirabon::Zovudedu::Core::Rules {

using Elements::ElementBase;
using Utilities::DrawUtility;

bool RlLine::ExecuteRule(Graph& graph, const ElementList& elements)
{
    return RlLineSegment::ExecuteRule(graph, elements);
}

void RlLine::DrawElt(Vector2 p1, Vector2 p2, float width, Platform::Core::Color colour)
{
    DrawUtility::DrawLine(p1, p2, width, colour, DrawUtility::AdaptMode::AdaptWidth);
}

// Only creates the line; the inherited ExecuteRule adds it to the graph.
RlBase::ElementPtr RlLine::Build(Vector2 p1, Vector2 p2) const
{
    return ElementBase::Make<Elements::ElementLine>(p1, p2, ElementBase::State::Constructed);
}

} // namespace Mirabon::Zovudedu::Core::Rules

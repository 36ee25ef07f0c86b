/*
 * Gives RlLineSegment's picking and insertion a half-line to preview and build, through the two
 * virtual methods overridden here.
 */
#include "game/construction/tools/drawing/RlLineHalf.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementLineHalf.h"
#include "game/foundation/drawing/DrawUtility.h"

namespace Mirabon::Zovudedu::Core::Rules {

using Elements::ElementBase;
using Utilities::DrawUtility;

bool RlLineHalf::ExecuteRule(Graph& graph, const ElementList& elements)
{
    return RlLineSegment::ExecuteRule(graph, elements);
}

void RlLineHalf::DrawElt(Vector2 p1, Vector2 p2, float width, Platform::Core::Color colour)
{
    DrawUtility::DrawHalfLine(p1, p2, width, colour, DrawUtility::AdaptMode::AdaptWidth);
}

// Order matters: p1 is the first pick and the fixed end, so swapping the arguments would give a
// different half-line.
RlBase::ElementPtr RlLineHalf::Build(Vector2 p1, Vector2 p2) const
{
    return ElementBase::Make<Elements::ElementLineHalf>(p1, p2, ElementBase::State::Constructed);
}

} // namespace Mirabon::Zovudedu::Core::Rules

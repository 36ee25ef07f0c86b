/*
 * Draws and builds the perpendicular bisector of two points. The preview and the rule both get two
 * points of it from ComputeMediatrice, so they show the same line; the rule then takes the line's
 * ends from WorldEndTowards before adding it.
 */
#include "game/construction/tools/lines/RlLineMed.h"

#include "game/construction/tools/RlDrawOn.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/foundation/drawing/DrawUtility.h"

namespace Mirabon::Zovudedu::Core::Rules {

using Elements::ElementBase;
using Elements::ElementFunction;
using Elements::ElementPoint;

bool RlLineMed::ExecuteRule(Graph& graph, const ElementList& elements)
{
    if (!TwoPoints(elements)) {
        return false;
    }
    const ElementList picked = elements;
    m_LEltClicked = picked;
    Vector2 d1;
    Vector2 d2;
    // The unchecked casts to ElementPoint rely on TwoPoints having accepted the list above.
    ElementFunction::ComputeMediatrice(static_cast<const ElementPoint&>(*picked[0]).m_Pos,
                                       static_cast<const ElementPoint&>(*picked[1]).m_Pos, d1, d2);
    // The two calls swap d1 and d2 to get one end in each direction along the bisector; the same
    // order twice would give the same end twice.
    RlDrawOn::AddLinesInTurn(graph, {ElementBase::Make<Elements::ElementLine>(RlDrawOn::WorldEndTowards(d2, d1),
                                                                              RlDrawOn::WorldEndTowards(d1, d2),
                                                                              ElementBase::State::Constructed)});
    return true;
}

void RlLineMed::DrawElt(Vector2 p1, Vector2 p2, float width, Platform::Core::Color colour)
{
    // The bound is on the squared distance, so points closer than 0.00001 are skipped: they give
    // no direction to be perpendicular to.
    if ((p2 - p1).sqrMagnitude() < 1e-10f) {
        return;
    }
    Vector2 d1;
    Vector2 d2;
    ElementFunction::ComputeMediatrice(p1, p2, d1, d2);
    Utilities::DrawUtility::DrawLine(d1, d2, width, colour, Utilities::DrawUtility::AdaptMode::AdaptWidth);
}

} // namespace Mirabon::Zovudedu::Core::Rules

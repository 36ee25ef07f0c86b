/*
 * Builds a pair of equal angles where two picked lines cross. RlLineCrossing does the picking, the
 * drawing and the intersection, and ExecuteRule turns its result into two insertions.
 */
#include "game/construction/tools/angles/RlAngleOpposite.h"

#include "game/construction/tools/angles/RlLineCrossing.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/angles/ElementAngleBase.h"

namespace Mirabon::Zovudedu::Core::Rules {

using Elements::ElementAngleBase;
using Elements::ElementBase;

void RlAngleOpposite::UpdateMouse()
{
    RlBase::UpdateMouse();
    RlLineCrossing::PickTwoLines(*this);
}

void RlAngleOpposite::OnGUI()
{
    RlLineCrossing::DrawPicked(*this);
}

bool RlAngleOpposite::ExecuteRule(Graph& graph, const ElementList& elements)
{
    const auto crossing = RlLineCrossing::Of(elements);
    if (!crossing) {
        return false;
    }
    m_LEltClicked = elements;
    const auto state = ElementBase::State::Constructed;
    const auto& c = *crossing;
    graph.AddElt(ElementBase::Make<ElementAngleBase>(c.I, c.d1, c.d2, state), 0, {}, true, false);
    // With both sides negated the size stays the same: (1, 0) and (0, -1) become (-1, 0) and (0,
    // 1).
    graph.AddElt(ElementBase::Make<ElementAngleBase>(c.I, c.d1 * -1.0f, c.d2 * -1.0f, state), 0, {}, true, false);
    return true;
}

} // namespace Mirabon::Zovudedu::Core::Rules

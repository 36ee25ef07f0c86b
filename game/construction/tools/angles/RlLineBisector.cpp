/*
 * Delegates picking and preview to RlLineCrossing, then lets ExecuteRule turn the crossing into a
 * half-line and keep its inputs and result in the members.
 */
#include "game/construction/tools/angles/RlLineBisector.h"

#include "game/construction/tools/RlDrawOn.h"
#include "game/construction/tools/angles/RlLineCrossing.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementLineHalf.h"

namespace Mirabon::Zovudedu::Core::Rules {

using Elements::ElementBase;

void RlLineBisector::UpdateMouse()
{
    RlBase::UpdateMouse();
    RlLineCrossing::PickTwoLines(*this);
}

void RlLineBisector::OnGUI()
{
    RlLineCrossing::DrawPicked(*this);
}

bool RlLineBisector::ExecuteRule(Graph& graph, const ElementList& elements)
{
    const auto crossing = RlLineCrossing::Of(elements);
    if (!crossing) {
        return false;
    }
    m_LEltClicked = elements;
    // Of has already proved by dynamic_cast that both entries are lines, which is what makes these
    // unchecked casts valid.
    m_Line1 = std::static_pointer_cast<Elements::ElementLineBase>(elements[0]);
    m_Line2 = std::static_pointer_cast<Elements::ElementLineBase>(elements[1]);
    m_P1 = crossing->I;
    // Because d1 and d2 have equal length, their sum halves the angle: (1, 0) plus (0, 1) gives
    // (1, 1), 45 degrees from each.
    m_P2 = crossing->I + crossing->d1 + crossing->d2;
    m_BisLine = ElementBase::Make<Elements::ElementLineHalf>(m_P1, RlDrawOn::WorldEndTowards(m_P1, m_P2),
                                                             ElementBase::State::Constructed);
    RlDrawOn::AddLinesInTurn(graph, {m_BisLine});
    return true;
}

} // namespace Mirabon::Zovudedu::Core::Rules

/*
 * Builds the point half-way between two picked points. P2 follows the pointer while the second
 * point is awaited, so the preview dot moves with it; the rule then replaces P1 and P2 with the
 * picked positions.
 */
#include "game/construction/tools/lines/RlPointMiddle.h"

#include "game/construction/tools/RlPickSteps.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/foundation/drawing/DrawUtility.h"

namespace Mirabon::Zovudedu::Core::Rules {

using Elements::ElementBase;
using Elements::ElementPoint;
using Utilities::DrawUtility;

void RlPointMiddle::UpdateMouse()
{
    RlBase::UpdateMouse();
    P2 = m_MousePosition;
    RlPickSteps::TwoPoints(*this);
}

void RlPointMiddle::OnGUI()
{
    // The empty check protects the read of the first pick below, which is cast to a point without
    // a test.
    if (m_State != State::Clic1Done || m_LEltClicked.empty()) {
        return;
    }
    P1 = static_cast<const ElementPoint&>(*m_LEltClicked[0]).m_Pos;
    if (RlPickSteps::DrawPulse(*this, P1)) {
        return;
    }
    DrawUtility::DrawPoint(Elements::ElementFunction::ComputeMiddle(P1, P2), 8.0f, RlPickSteps::PreviewColour,
                           DrawUtility::AdaptMode::AdaptWidth);
}

bool RlPointMiddle::ExecuteRule(Graph& graph, const ElementList& elements)
{
    if (!TwoPoints(elements)) {
        return false;
    }
    const ElementList picked = elements;
    m_LEltClicked = picked;
    // P2 still holds the pointer's last position, so both ends are read again from the picks.
    // Points (2,0) and (6,4) give (4,2), even if the tap was slightly off.
    P1 = static_cast<const ElementPoint&>(*picked[0]).m_Pos;
    P2 = static_cast<const ElementPoint&>(*picked[1]).m_Pos;
    graph.AddElt(ElementBase::Make<ElementPoint>(Elements::ElementFunction::ComputeMiddle(P1, P2),
                                                 ElementBase::State::Constructed),
                 0, {}, true, true);
    return true;
}

} // namespace Mirabon::Zovudedu::Core::Rules

/*
 * Reuses the perpendicular tool's line-then-point steps to build a parallel. The inherited
 * UpdateMouse calls the IsValidPnt overridden here, so a point on the line is refused at the pick,
 * and ExecuteRule tests it again for lists that come by another way. Preview and rule both take
 * the direction from the two ends of m_Line.
 */
#include "game/construction/tools/lines/RlLinePara.h"

#include "game/construction/tools/RlDrawOn.h"
#include "game/construction/tools/RlPickSteps.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/foundation/drawing/DrawUtility.h"

namespace Mirabon::Zovudedu::Core::Rules {

using Elements::ElementBase;
using Elements::ElementFunction;
using Utilities::DrawUtility;

RlLinePara::RlLinePara() : RlLinePerp("Parallel Line")
{
    // This line is only for the preview and is not added to the graph. OnGUI overwrites both ends
    // before drawing it, so the values given here are just a start.
    m_ParaLine = ElementBase::Make<Elements::ElementLine>(Vector2{0.0f, 0.0f}, Vector2{1.0f, 0.0f},
                                                          ElementBase::State::Constructed);
}

bool RlLinePara::IsValidPnt(Vector2& found, Vector2 position, float distance)
{
    // The base check comes first because it fills found, which the line test below reads. With no
    // line picked yet, its answer stands alone.
    if (!RlLinePerp::IsValidPnt(found, position, distance)) {
        return false;
    }
    return !m_Line || !ElementFunction::LineTouchPnt(found, *m_Line);
}

void RlLinePara::ComputeBasePoint()
{
    m_P1 = m_P2;
}

bool RlLinePara::ExecuteRule(Graph& graph, const ElementList& elements)
{
    // ReadPicks must run first: it sets the m_Line and m_P2 that the second test uses.
    if (!ReadPicks(elements) || ElementFunction::LineTouchPnt(m_P2, *m_Line)) {
        return false;
    }
    ComputeBasePoint();
    // Only the direction of the picked line is kept. For a line (0,0)-(4,2) and a point (1,5), the
    // direction is (4,2) and the parallel runs from (1,5) towards (5,7).
    const Vector2 direction = m_Line->m_P2 - m_Line->m_P1;
    RlDrawOn::AddLinesInTurn(
        graph, {ElementBase::Make<Elements::ElementLine>(m_P1, RlDrawOn::WorldEndTowards(m_P1, m_P1 + direction),
                                                         ElementBase::State::Constructed)});
    return true;
}

void RlLinePara::OnGUI()
{
    if (m_State != State::Clic1Done || !m_Line) {
        return;
    }
    const float width = 2.0f * ElementBase::m_BaseWidth;
    DrawUtility::DrawLine(m_Line->m_P1, m_Line->m_P2, width, RlPickSteps::PreviewColour,
                          DrawUtility::AdaptMode::AdaptWidth);
    if (RlPickSteps::DrawPulse(*this, m_P2)) {
        return;
    }
    m_ParaLine->m_P1 = m_P2;
    m_ParaLine->m_P2 = m_P2 + (m_Line->m_P2 - m_Line->m_P1);
    DrawUtility::DrawLine(m_ParaLine->m_P1, m_ParaLine->m_P2, width, RlPickSteps::PreviewColour,
                          DrawUtility::AdaptMode::AdaptWidth);
}

} // namespace Mirabon::Zovudedu::Core::Rules

/*
 * Picks a line and then a point, and builds the perpendicular to the line through the point.
 * UpdateMouse stores the line in m_Line and keeps m_P2 on the pointer, from which OnGUI computes
 * the foot m_P1 and draws the preview. ExecuteRule does not depend on those values: ReadPicks sets
 * m_Line and m_P2 again from the list, and ComputeBasePoint must follow it to bring m_P1 up to
 * date.
 */
#include "game/construction/tools/lines/RlLinePerp.h"

#include "game/construction/tools/RlDrawOn.h"
#include "game/construction/tools/RlPickSteps.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/foundation/drawing/DrawUtility.h"

namespace Mirabon::Zovudedu::Core::Rules {

using Elements::ElementBase;
using Elements::ElementFunction;
using Elements::ElementPoint;
using Utilities::DrawUtility;

void RlLinePerp::UpdateMouse()
{
    RlBase::UpdateMouse();
    m_P2 = m_MousePosition;
    if (m_State == State::Started) {
        if (RlPickSteps::PickLine(*this, State::Clic1Done, true)) {
            // The cast is unchecked and relies on PickLine having just put a line at the end of
            // the pick list.
            m_Line = std::static_pointer_cast<Elements::ElementLineBase>(m_LEltClicked.back());
        }
        // The return is taken whether or not a line was found, so one update cannot pick both the
        // line and the point.
        return;
    }
    if (m_State != State::Clic1Done || !m_Line) {
        return;
    }
    const auto point = RlPickSteps::PickPoint(*this);
    Vector2 found;
    // IsValidPnt is virtual, which lets a derived tool refuse a point here; the state then stays
    // Clic1Done and another point can be tried.
    if (point && IsValidPnt(found, point->m_Pos, 1.0f)) {
        SetState(State::JustFinished, point);
        RlPickSteps::Run(*this);
    }
}

void RlLinePerp::OnGUI()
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
    ComputeBasePoint();
    DrawElt(m_P1, m_P2, width, RlPickSteps::PreviewColour);
}

// For the line (0,0)-(4,0) and m_P2 at (3,5), the foot is (3,0). Without a line, m_P1 keeps its
// old value.
void RlLinePerp::ComputeBasePoint()
{
    if (m_Line) {
        m_P1 = ElementFunction::PntProjectedOnLine(m_P2, m_Line->m_P1, m_Line->m_P2);
    }
}

void RlLinePerp::DrawElt(Vector2 p1, Vector2 p2, float width, Platform::Core::Color colour)
{
    // With the pointer on the line, the foot and the pointer coincide and give no direction, so
    // nothing is drawn.
    if ((p2 - p1).sqrMagnitude() >= 1e-10f) {
        DrawUtility::DrawLine(p1, p2, width, colour, DrawUtility::AdaptMode::AdaptWidth);
    }
}

// The order matters: the line first, then the point. A line whose ends are closer than 0.00001 is
// refused because it has no direction. The fields are written only after all checks have passed,
// so a refused list leaves the earlier picks as they were.
bool RlLinePerp::ReadPicks(const ElementList& elements)
{
    if (elements.size() != 2) {
        return false;
    }
    auto line = std::dynamic_pointer_cast<Elements::ElementLineBase>(elements[0]);
    const auto point = std::dynamic_pointer_cast<ElementPoint>(elements[1]);
    if (!line || !point || (line->m_P2 - line->m_P1).sqrMagnitude() < 1e-10f) {
        return false;
    }
    m_LEltClicked = elements;
    m_Line = std::move(line);
    m_P2 = point->m_Pos;
    return true;
}

bool RlLinePerp::ExecuteRule(Graph& graph, const ElementList& elements)
{
    if (!ReadPicks(elements)) {
        return false;
    }
    ComputeBasePoint();
    const auto state = ElementBase::State::Constructed;
    std::shared_ptr<Elements::ElementLine> perpendicular;
    // A point off the line gives two distinct places, the foot and itself, which fix the
    // perpendicular. For a point on the line they are the same place, so the direction comes from
    // turning the line's own: at (3,0) on (0,0)-(4,0), the result is the vertical through (3,0).
    if (!ElementFunction::IsSamePlace(m_P1, m_P2)) {
        graph.AddElt(ElementBase::Make<ElementPoint>(m_P1, state), 0, {}, true, true);
        perpendicular = ElementBase::Make<Elements::ElementLine>(m_P1, m_P2, state);
    } else {
        const Vector2 turned = ElementFunction::ComputePerpendicular(m_Line->m_P2 - m_Line->m_P1);
        perpendicular =
            ElementBase::Make<Elements::ElementLine>(m_P1, RlDrawOn::WorldEndTowards(m_P1, m_P1 + turned), state);
    }
    RlDrawOn::AddLinesInTurn(graph, {perpendicular});
    return true;
}

} // namespace Mirabon::Zovudedu::Core::Rules

/*
 * Builds a four-sided figure from two picked corners and the pointer. UpdateMouse leaves the
 * picking to TwoPointsThenCorner; OnGUI and ExecuteRule then both set m_P1 and m_P2 from the picks
 * and call ComputeTop for m_P3 and m_P4. ComputeTop is virtual, so a derived tool changes the
 * preview and the result together by overriding it. It reads m_P1 and m_P2, which must be set
 * first.
 */
#include "game/construction/tools/polygons/RlQuadRect.h"

#include "game/construction/tools/RlDrawOn.h"
#include "game/construction/tools/RlPickSteps.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/foundation/drawing/DrawUtility.h"

#include <cmath>

namespace Mirabon::Zovudedu::Core::Rules {

using Elements::ElementBase;
using Elements::ElementFunction;
using Elements::ElementPoint;
using Utilities::DrawUtility;

namespace {

// The cast is unchecked: the element must be a non-null ElementPoint. ExecuteRule makes sure of
// that with TwoPoints.
Platform::Core::Vector2 PosOf(const RlBase::ElementPtr& e)
{
    return static_cast<const ElementPoint&>(*e).m_Pos;
}

} // namespace

void RlQuadRect::UpdateMouse()
{
    RlBase::UpdateMouse();
    RlPickSteps::TwoPointsThenCorner(*this);
}

void RlQuadRect::OnGUI()
{
    if (m_LEltClicked.empty() || (m_State != State::Clic1Done && m_State != State::Clic2Done)) {
        return;
    }
    const Vector2 last = PosOf(m_LEltClicked.back());
    // While the pulse on the last pick is being drawn, the rest of the preview is held back.
    if (RlPickSteps::DrawPulse(*this, last)) {
        return;
    }
    const float width = 2.0f * ElementBase::m_BaseWidth;
    // With one corner known there is no base yet, so only the side from it to the pointer is
    // shown.
    if (m_State == State::Clic1Done) {
        DrawElt(last, m_MousePosition, width, RlPickSteps::PreviewColour);
        return;
    }
    m_P1 = PosOf(m_LEltClicked[0]);
    m_P2 = PosOf(m_LEltClicked[1]);
    ComputeTop(m_MousePosition);
    DrawElt(m_P1, m_P2, m_P3, m_P4, width, RlPickSteps::PreviewColour);
}

void RlQuadRect::DrawElt(Vector2 p1, Vector2 p2, float width, Platform::Core::Color colour)
{
    DrawUtility::DrawSegment(p1, p2, width, colour, DrawUtility::AdaptMode::AdaptWidth);
}

void RlQuadRect::DrawElt(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, float width, Platform::Core::Color colour)
{
    // The corners are joined in order round the figure, through the virtual two-point form, so
    // overriding that one changes how the whole outline is drawn.
    DrawElt(p1, p2, width, colour);
    DrawElt(p2, p3, width, colour);
    DrawElt(p3, p4, width, colour);
    DrawElt(p4, p1, width, colour);
}

void RlQuadRect::TopAtHeight(Vector2 reference, float h)
{
    const Vector2 m = ElementFunction::ComputeMiddle(m_P1, m_P2);
    const Vector2 n = ElementFunction::Normalize(ElementFunction::ComputePerpendicular(m_P1, m_P2));
    const float side = Vector2::Dot(reference - m, n) > 1.0f ? 1.0f : -1.0f;
    // Both top corners get the same offset along the unit normal, which keeps the top parallel to
    // the base and the sides at right angles to it. For P1=(0,0), P2=(4,0), h=3 and a reference at
    // (1,5), P4 is (0,3) and P3 is (4,3).
    m_P4 = m_P1 + n * (side * h);
    m_P3 = m_P2 + n * (side * h);
}

void RlQuadRect::ComputeTop(Vector2 reference)
{
    const Vector2 m = ElementFunction::ComputeMiddle(m_P1, m_P2);
    const Vector2 n = ElementFunction::Normalize(ElementFunction::ComputePerpendicular(m_P1, m_P2));
    // Only the part of the offset along the normal counts, so sliding the pointer parallel to the
    // base changes nothing. The sign is dropped here because TopAtHeight works out the side from
    // the reference itself.
    TopAtHeight(reference, std::fabs(Vector2::Dot(reference - m, n)));
}

bool RlQuadRect::ExecuteRule(Graph& graph, const ElementList& elements)
{
    if (!TwoPoints(elements)) {
        return false;
    }
    const ElementList picked = elements;
    m_LEltClicked = picked;
    m_P1 = PosOf(picked[0]);
    m_P2 = PosOf(picked[1]);
    // The list holds just the two base corners; the top comes from m_MousePosition, so the result
    // depends on where the pointer is when the rule runs.
    ComputeTop(m_MousePosition);
    using Segment = Elements::ElementLineSegment;
    const auto state = ElementBase::State::Constructed;
    // The sides go round the figure, each starting at the corner where the one before it ends.
    std::vector<RlDrawOn::LinePtr> sides{
        ElementBase::Make<Segment>(m_P1, m_P2, state), ElementBase::Make<Segment>(m_P2, m_P3, state),
        ElementBase::Make<Segment>(m_P3, m_P4, state), ElementBase::Make<Segment>(m_P4, m_P1, state)};
    graph.AddElt(ElementBase::Make<ElementPoint>(m_P4, state), 0, {}, true, true);
    RlDrawOn::AddLinesInTurn(graph, sides);
    return true;
}

} // namespace Mirabon::Zovudedu::Core::Rules

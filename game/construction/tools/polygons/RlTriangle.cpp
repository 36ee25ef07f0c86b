/*
 * Builds a triangle from two picked corners and an apex found from the pointer. UpdateMouse leaves
 * the picking to TwoPointsThenCorner, while OnGUI and ExecuteRule set m_P1 and m_P2 and then call
 * the virtual ComputeTriangleTop for m_P3. Derived tools override that one step, and preview and
 * result stay in agreement.
 */
#include "game/construction/tools/polygons/RlTriangle.h"

#include "game/construction/tools/RlDrawOn.h"
#include "game/construction/tools/RlPickSteps.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/foundation/drawing/DrawUtility.h"

namespace Mirabon::Zovudedu::Core::Rules {

using Elements::ElementBase;
using Elements::ElementPoint;
using Utilities::DrawUtility;

namespace {

// The element must be a non-null ElementPoint, since the cast does not test it.
Platform::Core::Vector2 PosOf(const RlBase::ElementPtr& e)
{
    return static_cast<const ElementPoint&>(*e).m_Pos;
}

} // namespace

void RlTriangle::UpdateMouse()
{
    RlBase::UpdateMouse();
    RlPickSteps::TwoPointsThenCorner(*this);
}

void RlTriangle::OnGUI()
{
    // The empty test must come before back() is called on the list below.
    if (m_LEltClicked.empty() || (m_State != State::Clic1Done && m_State != State::Clic2Done)) {
        return;
    }
    const Vector2 last = PosOf(m_LEltClicked.back());
    if (RlPickSteps::DrawPulse(*this, last)) {
        return;
    }
    const float width = 2.0f * ElementBase::m_BaseWidth;
    if (m_State == State::Clic1Done) {
        DrawElt(last, m_MousePosition, width, RlPickSteps::PreviewColour);
        return;
    }
    // The base is read from the picks before the apex is computed, because overrides of
    // ComputeTriangleTop may work from m_P1 and m_P2.
    m_P1 = PosOf(m_LEltClicked[0]);
    m_P2 = PosOf(m_LEltClicked[1]);
    ComputeTriangleTop(m_MousePosition);
    DrawElt(m_P1, m_P2, m_P3, width, RlPickSteps::PreviewColour);
}

void RlTriangle::DrawElt(Vector2 p1, Vector2 p2, float width, Platform::Core::Color colour)
{
    DrawUtility::DrawSegment(p1, p2, width, colour, DrawUtility::AdaptMode::AdaptWidth);
}

void RlTriangle::DrawElt(Vector2 p1, Vector2 p2, Vector2 p3, float width, Platform::Core::Color colour)
{
    // The three sides go through the two-point form, so an override of it also changes the full
    // outline.
    DrawElt(p1, p2, width, colour);
    DrawElt(p2, p3, width, colour);
    DrawElt(p3, p1, width, colour);
}

// In this plain form the apex is the pointer itself, with no condition on sides or angles.
void RlTriangle::ComputeTriangleTop(Vector2 reference)
{
    m_P3 = reference;
}

bool RlTriangle::ExecuteRule(Graph& graph, const ElementList& elements)
{
    if (!TwoPoints(elements)) {
        return false;
    }
    // The picks are read from a copy, so they do not depend on what happens to m_LEltClicked,
    // which the caller may have passed in as the list.
    const ElementList picked = elements;
    m_LEltClicked = picked;
    m_P1 = PosOf(picked[0]);
    m_P2 = PosOf(picked[1]);
    // The third corner is not in the list: it comes from the pointer's position at this moment,
    // through the derived tool's own rule if there is one.
    ComputeTriangleTop(m_MousePosition);
    using Segment = Elements::ElementLineSegment;
    const auto state = ElementBase::State::Constructed;
    graph.AddElt(ElementBase::Make<ElementPoint>(m_P3, state), 0, {}, true, true);
    // The sides run P1P2, P2P3, P3P1, so the last one ends where the first began and closes the
    // triangle.
    RlDrawOn::AddLinesInTurn(graph, {ElementBase::Make<Segment>(m_P1, m_P2, state),
                                     ElementBase::Make<Segment>(m_P2, m_P3, state),
                                     ElementBase::Make<Segment>(m_P3, m_P1, state)});
    return true;
}

} // namespace Mirabon::Zovudedu::Core::Rules

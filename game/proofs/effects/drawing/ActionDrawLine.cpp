/*
 * Stands in for a line element while it appears, hiding it and drawing a growing white segment
 * instead. StartAction copies the element's points, pushes open ends off the visible board and
 * starts an interpolation; Update_LL moves the tip m_Pt3 along it and OnGUI draws from m_Pt1 to
 * that tip. EndAction must run for the element to be drawn again.
 */
#include "game/proofs/effects/drawing/ActionDrawLine.h"

#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineBase.h"
#include "game/elements/kinds/ElementLineHalf.h"
#include "game/foundation/actions/ActionInterpolateVec.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/drawing/DrawUtility.h"
#include "game/foundation/utilities/GUIUtility.h"

namespace Mirabon::Zovudedu::Actions {

using Utilities::GUIUtility;

ActionDrawLine::ActionDrawLine(std::shared_ptr<Core::Elements::ElementLineBase> line) : element(std::move(line)) {}

// Moves by whole steps and stops at the first one outside: from x 3 with an edge at 5.5 and a unit
// of (1, 0) it passes 4 and 5 and returns 6. A point already outside comes back unchanged.
Platform::Core::Vector2 ActionDrawLine::WalkOffScreen(Vector2 p, Vector2 unit)
{
    if (unit == Vector2{}) {
        return p;
    }
    const auto screen = Display::ScreenManager::ScreenReal();
    // Bounded: a board far larger than any screen still ends.
    for (int steps = 0; screen.Contains(p) && steps < 1000000; ++steps) {
        p = p + unit;
    }
    return p;
}

void ActionDrawLine::StartAction()
{
    ActionBase::StartAction();
    m_EndDone = false;
    if (!element) {
        m_DoAction = false;
        return;
    }
    m_Pt1 = element->m_P1;
    m_Pt2 = element->m_P2;
    element->m_DrawElt = false;
    // Coinciding points give no direction: nothing to walk.
    const Vector2 unit = (m_Pt2 - m_Pt1).normalized();
    // The exact type decides which ends are open: a line is extended at both, a half-line only
    // past its second point, any other kind at neither.
    const bool line = element->IsExactly<Core::Elements::ElementLine>();
    if (line) {
        m_Pt1 = WalkOffScreen(m_Pt1, Vector2{} - unit);
    }
    if (line || element->IsExactly<Core::Elements::ElementLineHalf>()) {
        m_Pt2 = WalkOffScreen(m_Pt2, unit);
    }
    // The tip starts on the first point, so a draw before the first update shows no length.
    m_Pt3 = m_Pt1;
    m_ActInter = std::make_shared<ActionInterpolateVec>(Utilities::InterpolationUtility::Equations::QuadEaseOut, m_Pt1,
                                                        m_Pt2, m_Duration);
    m_ActInter->StartAction();
    m_DoAction = true;
}

bool ActionDrawLine::Update_LL()
{
    if (!m_DoAction || !m_ActInter) {
        return false;
    }
    m_DoAction = m_ActInter->Update();
    // Read even when the update reports the end, so the tip still takes the final value.
    m_Pt3 = m_ActInter->GetValue();
    return m_DoAction;
}

bool ActionDrawLine::OnGUI()
{
    if (m_DoAction) {
        Utilities::DrawUtility::DrawSegment(GUIUtility::AdaptRealToScreen(m_Pt1), GUIUtility::AdaptRealToScreen(m_Pt3),
                                            2.0f, Platform::Core::Color(1.0f, 1.0f, 1.0f, 1.0f),
                                            Utilities::DrawUtility::AdaptMode::No);
    }
    return m_DoAction;
}

void ActionDrawLine::EndAction()
{
    // A repeated end without a new start must not switch the element's drawing back on after other
    // code has turned it off.
    if (m_EndDone) {
        return;
    }
    m_EndDone = true;
    m_DoAction = false;
    if (m_ActInter) {
        m_ActInter->EndAction();
    }
    if (element) {
        element->m_DrawElt = true;
    }
}

} // namespace Mirabon::Zovudedu::Actions

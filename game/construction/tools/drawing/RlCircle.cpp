/*
 * Turns two picked points into a circle. UpdateMouse moves the state from Started to Clic1Done,
 * keeping the centre in m_P1, and then to JustFinished, where it passes the clicked list to
 * ExecuteRule. Meanwhile m_P2 follows the pointer, and OnGUI previews the circle from the two
 * positions. ExecuteRule reads its points from the list it is given, so it also works without a
 * gesture.
 */
#include "game/construction/tools/drawing/RlCircle.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/foundation/drawing/DrawUtility.h"
#include "game/foundation/input/MouseController.h"
#include "game/levels/play/LevelController.h"

#include "platform/core/Time.h"

namespace Mirabon::Zovudedu::Core::Rules {

using Elements::ElementBase;
using Elements::ElementPoint;
using Input::MouseController;
using Utilities::DrawUtility;

void RlCircle::UpdateMouse()
{
    RlBase::UpdateMouse();
    // Reset on every update, so the preview follows the finger unless a snap below replaces the
    // value.
    m_P2 = m_MousePosition;
    const auto* mouse = Mouse();
    if (mouse == nullptr || !mouse->m_DoEmit) {
        return;
    }
    const MouseController::Evt& evt = mouse->m_CurrentEvt;
    const MouseController::Type type = evt.m_Type;
    if (m_State == State::Started) {
        if (type == MouseController::Type::DragStart || type == MouseController::Type::ClicUp) {
            // The start of the gesture counts, because by DragStart the finger may already have
            // moved off the point.
            if (auto centre = IsValidPnt(evt.m_StartRealPos, PickDistance)) {
                m_P1 = centre->m_Pos;
                SetState(State::Clic1Done, centre);
            }
        }
        // Leaving here keeps the ClicUp that chose the centre from being tried as the second pick
        // too.
        return;
    }
    if (m_State != State::Clic1Done) {
        return;
    }
    if (type == MouseController::Type::DragEnd || type == MouseController::Type::ClicUp) {
        // The centre itself is no second pick.
        auto through = IsValidPnt(evt.m_RealPos, PickDistance);
        // The state stays at Clic1Done, so a drag released on its own centre can still be
        // completed by a later tap.
        if (!through || through->m_Pos == m_P1) {
            return;
        }
        m_P2 = through->m_Pos;
        SetState(State::JustFinished, through);
        if (auto* level = Levels::LevelController::instance; level != nullptr && level->elementGraphManager) {
            ExecuteRule(*level->elementGraphManager, m_LEltClicked);
        }
        return;
    }
    if (type == MouseController::Type::DragMove) {
        // Snapping to the centre would shrink the preview to radius zero.
        if (auto near = IsValidPnt(evt.m_RealPos, PickDistance); near && near->m_Pos != m_P1) {
            m_P2 = near->m_Pos;
        }
    }
}

void RlCircle::OnGUI()
{
    if (m_State != State::Clic1Done) {
        return;
    }
    // For 0.3 seconds after the pick a shrinking dot marks the centre: 12 at the start, 8 after
    // 0.1 seconds. The circle preview follows.
    const float t = Platform::Core::Time::time() - m_LastChangeTime;
    if (t < 0.3f) {
        DrawUtility::DrawPoint(m_P1, (0.3f - t) * 40.0f, Platform::Core::Color::white(),
                               DrawUtility::AdaptMode::AdaptWidth);
        return;
    }
    DrawUtility::DrawCircle(m_P1, Vector2::Distance(m_P1, m_P2), ElementBase::m_BaseWidth + 1.0f,
                            Platform::Core::Color{1.0f, 0.2f, 0.2f, 0.6f}, DrawUtility::AdaptMode::AdaptWidth, 1.0f);
}

bool RlCircle::ExecuteRule(Graph& graph, const ElementList& elements)
{
    if (!TwoPoints(elements)) {
        return false;
    }
    // A copy first: the list given may be m_LEltClicked itself.
    const ElementList picked = elements;
    m_LEltClicked = picked;
    // These unchecked casts depend on the TwoPoints test above.
    const Vector2 centre = static_cast<const ElementPoint&>(*picked[0]).m_Pos;
    const Vector2 through = static_cast<const ElementPoint&>(*picked[1]).m_Pos;
    // The graph's own duplicate test decides; a refused duplicate still counts.
    graph.AddElt(ElementBase::Make<Elements::ElementCircle>(centre, through, ElementBase::State::Constructed), 0, {},
                 true, true);
    return true;
}

} // namespace Mirabon::Zovudedu::Core::Rules

/*
 * Carries the two-point gesture and the insertion for segments, and for the line tools derived
 * from it. UpdateMouse collects two points in m_LEltClicked and hands them to ExecuteRule, while
 * P2 holds the free end that OnGUI previews. What is drawn and what is built go through the
 * virtual DrawElt and Build, so a derived tool changes its kind without touching the steps.
 */
#include "game/construction/tools/drawing/RlLineSegment.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementLineSegment.h"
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

namespace {

// The cast is unchecked, so call this only for entries known to be points, such as picks from
// IsValidPnt or a list that passed TwoPoints.
Platform::Core::Vector2 PosOf(const RlBase::ElementPtr& e)
{
    return static_cast<const ElementPoint&>(*e).m_Pos;
}

} // namespace

void RlLineSegment::UpdateMouse()
{
    RlBase::UpdateMouse();
    // The free end starts at the pointer on each update; a snap further down may move it onto a
    // point.
    P2 = m_MousePosition;
    const auto* mouse = Mouse();
    if (mouse == nullptr || !mouse->m_DoEmit) {
        return;
    }
    const MouseController::Evt& evt = mouse->m_CurrentEvt;
    const MouseController::Type type = evt.m_Type;
    if (m_State == State::Started) {
        if (type == MouseController::Type::DragStart || type == MouseController::Type::ClicUp) {
            if (auto first = IsValidPnt(evt.m_StartRealPos, PickDistance)) {
                SetState(State::Clic1Done, first);
            }
        }
        return;
    }
    // The list is tested as well as the state, because its first entry is read next.
    if (m_State != State::Clic1Done || m_LEltClicked.empty()) {
        return;
    }
    const auto first = std::static_pointer_cast<ElementPoint>(m_LEltClicked[0]);
    if (type == MouseController::Type::DragEnd || type == MouseController::Type::ClicUp) {
        auto second = IsValidPnt(evt.m_RealPos, PickDistance);
        if (!second) {
            return;
        }
        // Compares the elements themselves. A drag released on its starting point ends up here too
        // and cancels the tool.
        if (second == first) {
            Abort();
            return;
        }
        // This must come before ExecuteRule, which needs the second point in m_LEltClicked.
        SetState(State::JustFinished, second);
        if (auto* level = Levels::LevelController::instance; level != nullptr && level->elementGraphManager) {
            ExecuteRule(*level->elementGraphManager, m_LEltClicked);
        }
        P2 = second->m_Pos;
        return;
    }
    if (type == MouseController::Type::DragMove) {
        // The first point is left out, since a preview of zero length would have no direction.
        if (auto near = IsValidPnt(evt.m_RealPos, PickDistance); near && near->m_Pos != first->m_Pos) {
            P2 = near->m_Pos;
        }
    }
}

void RlLineSegment::OnGUI()
{
    if (m_State != State::Clic1Done || m_LEltClicked.empty()) {
        return;
    }
    const Vector2 first = PosOf(m_LEltClicked[0]);
    const float t = Platform::Core::Time::time() - m_LastChangeTime;
    // A dot shrinking from 12 to nothing confirms the first pick before the preview appears; after
    // 0.2 seconds its size is 4.
    if (t < 0.3f) {
        DrawUtility::DrawPoint(first, (0.3f - t) * 40.0f, Platform::Core::Color::white(),
                               DrawUtility::AdaptMode::AdaptWidth);
        return;
    }
    DrawElt(first, P2, 2.0f * ElementBase::m_BaseWidth, Platform::Core::Color{1.0f, 0.2f, 0.2f, 0.6f});
}

void RlLineSegment::DrawElt(Vector2 p1, Vector2 p2, float width, Platform::Core::Color colour)
{
    DrawUtility::DrawSegment(p1, p2, width, colour, DrawUtility::AdaptMode::AdaptWidth);
}

// The element is returned uninserted, and ExecuteRule passes it to the graph.
RlBase::ElementPtr RlLineSegment::Build(Vector2 p1, Vector2 p2) const
{
    return ElementBase::Make<Elements::ElementLineSegment>(p1, p2, ElementBase::State::Constructed);
}

bool RlLineSegment::ExecuteRule(Graph& graph, const ElementList& elements)
{
    if (!TwoPoints(elements)) {
        return false;
    }
    // A copy first: the list given may be m_LEltClicked itself.
    const ElementList picked = elements;
    m_LEltClicked = picked;
    // The graph's own duplicate test decides; a refused duplicate still counts.
    graph.AddElt(Build(PosOf(picked[0]), PosOf(picked[1])), 0, {}, true, true);
    return true;
}

} // namespace Mirabon::Zovudedu::Core::Rules

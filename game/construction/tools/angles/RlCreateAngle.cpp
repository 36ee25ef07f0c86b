/*
 * Builds the angle between two lines and chooses its class by its size. UpdateMouse collects two
 * different lines over successive frames and hands them to ExecuteRule, which finds the vertex,
 * orders the sides and leaves measuring and inserting to AddAngleToGraphMgr. The opposite-angle
 * methods look up pieces of line around an existing angle and run the same ExecuteRule on a
 * temporary tool, so their angles follow the same rules. They also play swipes on the level's
 * timeline and report a newly built angle.
 */
#include "game/construction/tools/angles/RlCreateAngle.h"

#include "game/construction/display/picking/SnapManager.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/angles/ElementAngle30.h"
#include "game/elements/angles/ElementAngle45.h"
#include "game/elements/angles/ElementAngle60.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/angles/ElementAngleFlat.h"
#include "game/elements/angles/ElementAngleRight.h"
#include "game/elements/kinds/ElementLineBase.h"
#include "game/elements/picking/ElementCollisionColorManager.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/drawing/DrawUtility.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/utilities/GeometryUtility.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/definitions/ActionSwipeOnLine.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Core::Rules {

using Elements::ElementAngleBase;
using Elements::ElementBase;
using Elements::ElementFunction;
using Elements::ElementLineBase;
using Input::MouseController;
using EltState = ElementBase::State;

namespace {

// The line under the finger when this frame emits one of the two event kinds.
std::shared_ptr<ElementLineBase> LockedLine(MouseController::Type a, MouseController::Type b)
{
    const auto* mouse = RlBase::Mouse();
    const auto* snap = RlBase::Snapper();
    if (mouse == nullptr || snap == nullptr || !mouse->m_DoEmit ||
        (mouse->m_CurrentEvt.m_Type != a && mouse->m_CurrentEvt.m_Type != b)) {
        return nullptr;
    }
    // Anything but a line, or nothing at all, ends up null here, so callers need a single check.
    return std::dynamic_pointer_cast<ElementLineBase>(snap->elementLocked);
}

// Null when there is no level; PlaySwipe then drops the swipe and the angle is built all the same.
Actions::ActionManager* MainTimeline()
{
    auto* level = Levels::LevelController::instance;
    return level != nullptr ? level->actionManager.get() : nullptr;
}

void PlaySwipe(Platform::Core::Vector2 from, Platform::Core::Vector2 direction, bool success)
{
    if (auto* timeline = MainTimeline()) {
        timeline->Add(std::make_shared<Actions::ActionSwipeOnLine>(from, direction, success));
    }
}

void NotifyRule(const char* rule, const std::shared_ptr<ElementAngleBase>& source)
{
    Levels::HelpManager::NotifyRuleExecuted(rule, source);
}

// The position of the level graph's point within 0.1 of it, else the position.
Platform::Core::Vector2 Refined(Platform::Core::Vector2 position)
{
    const auto* graph = Levels::LevelController::GetGraphMgr();
    return graph != nullptr ? graph->AffinePnt(position) : position;
}

} // namespace

// --- kinds by size --------------------------------------------------------------

float RlCreateAngle::AngleDegrees(Vector2 dir1, Vector2 dir2)
{
    const float root = std::sqrt(dir1.sqrMagnitude() * dir2.sqrMagnitude());
    // A side without length has no direction, and dividing by a zero root would give NaN.
    if (root < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the quotient for parallel sides just past 1, such as 1.0000001, where acos
    // returns NaN.
    const float cosine = std::clamp(Vector2::Dot(dir1, dir2) / root, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
}

int RlCreateAngle::WholeDegrees(float degrees)
{
    // In the default rounding mode a half goes to the even neighbour: 89.5 becomes 90, 44.5
    // becomes 44.
    return static_cast<int>(std::nearbyint(degrees));
}

RlCreateAngle::AnglePtr RlCreateAngle::MakeAngleOfKind(int wholeDegrees, Vector2 vertex, Vector2 dir1, Vector2 dir2,
                                                       EltState state)
{
    switch (wholeDegrees) {
    case 30:
        return ElementBase::Make<Elements::ElementAngle30>(vertex, dir1, dir2, state);
    case 45:
        return ElementBase::Make<Elements::ElementAngle45>(vertex, dir1, dir2, state);
    case 60:
        return ElementBase::Make<Elements::ElementAngle60>(vertex, dir1, dir2, state);
    case 90:
        return ElementBase::Make<Elements::ElementAngleRight>(vertex, dir1, dir2, state);
    case 180:
        return ElementBase::Make<Elements::ElementAngleFlat>(vertex, dir1, dir2, state);
    default:
        return ElementBase::Make<ElementAngleBase>(vertex, dir1, dir2, state);
    }
}

RlCreateAngle::AnglePtr RlCreateAngle::AddAngleToGraphMgr(Graph& graph, Vector2 vertex, Vector2 dir1, Vector2 dir2,
                                                          EltState state)
{
    auto angle = MakeAngleOfKind(WholeDegrees(AngleDegrees(dir1, dir2)), vertex, dir1, dir2, state);
    if (!graph.AddElt(angle, 0, {}, true, false)) {
        return nullptr;
    }
    // The new marker must be found by its colour at the next tap.
    const auto* levelGraph = Levels::LevelController::GetGraphMgr();
    // The counter is raised on the level's graph, which may be absent or differ from the graph
    // passed in.
    if (levelGraph != nullptr && levelGraph->elementColorCollisionManager) {
        ++levelGraph->elementColorCollisionManager->m_ComputeCollision;
    }
    return angle;
}

// --- the tool -------------------------------------------------------------------

bool RlCreateAngle::ExecuteRule(Graph& graph, const ElementList& elements)
{
    if (elements.size() != 2) {
        return false;
    }
    const auto* line1 = dynamic_cast<const ElementLineBase*>(elements[0].get());
    const auto* line2 = dynamic_cast<const ElementLineBase*>(elements[1].get());
    if (line1 == nullptr || line2 == nullptr) {
        return false;
    }
    Vector2 v;
    const bool intersect = ElementFunction::IntersectLineLine(line1->m_P1, line1->m_P2, line2->m_P1, line2->m_P2, v);
    if (intersect) {
        // Pulls the crossing onto a nearby graph point before the sides are taken, so that they
        // start at the vertex that is stored.
        v = graph.AffinePnt(v);
    } else {
        // Parallel lines: only an end they share can hold a flat angle.
        const auto same = [](Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; };
        if (same(line1->m_P1, line2->m_P1) || same(line1->m_P1, line2->m_P2)) {
            v = line1->m_P1;
        } else if (same(line1->m_P2, line2->m_P1) || same(line1->m_P2, line2->m_P2)) {
            v = line1->m_P2;
        } else {
            return false;
        }
    }
    // Taking the far end means that a vertex on one end of the line still gives a usable side.
    // When both ends are equally far, m_P1 is taken for either line, which keeps the choice
    // independent of their order.
    const Vector2 e1 =
        Vector2::Distance(v, line1->m_P2) > Vector2::Distance(v, line1->m_P1) ? line1->m_P2 : line1->m_P1;
    const Vector2 e2 =
        Vector2::Distance(v, line2->m_P1) < Vector2::Distance(v, line2->m_P2) ? line2->m_P2 : line2->m_P1;
    Vector2 d1 = ElementFunction::Normalize(e1 - v);
    Vector2 d2 = ElementFunction::Normalize(e2 - v);
    // Either order of the lines gives the same angle: first side, then second,
    // counter-clockwise.
    if (intersect && d1.x * d2.y - d1.y * d2.x < 0.0f) {
        std::swap(d1, d2);
    }
    if (!AddAngleToGraphMgr(graph, v, d1, d2, EltState::Constructed)) {
        return false;
    }
    // The elements argument may be this very list, as it is when UpdateMouse calls, so it is
    // cleared only after its last use.
    m_LEltClicked.clear();
    if (auto* combo = Proofs::ComboManager::instance; combo != nullptr && combo->contextManager) {
        combo->contextManager->CancelCurrentContext();
    }
    return true;
}

bool RlCreateAngle::IsValidLine(const std::shared_ptr<ElementLineBase>& line) const
{
    // False for null, before a first pick, and for a line in the same place as the first.
    return line && !m_LEltClicked.empty() && m_LEltClicked.front() && !line->IsSamePlace(m_LEltClicked.front().get());
}

void RlCreateAngle::UpdateMouse()
{
    RlBase::UpdateMouse();
    if (m_State == State::Started) {
        if (auto line = LockedLine(MouseController::Type::DragStart, MouseController::Type::ClicUp)) {
            SetState(State::Clic1Done, line);
        }
        // Returns even after a pick, so one event can never serve as both first and second line.
        return;
    }
    if (m_State != State::Clic1Done) {
        return;
    }
    auto line = LockedLine(MouseController::Type::DragEnd, MouseController::Type::ClicUp);
    if (!IsValidLine(line)) {
        return;
    }
    // The second line must be in the pick list before ExecuteRule runs, which wants exactly two
    // elements.
    SetState(State::JustFinished, line);
    if (auto* graph = Levels::LevelController::GetGraphMgr()) {
        ExecuteRule(*graph, m_LEltClicked);
    }
}

void RlCreateAngle::OnGUI()
{
    if (m_State != State::Clic1Done || m_LEltClicked.empty()) {
        return;
    }
    const auto* line = dynamic_cast<const ElementLineBase*>(m_LEltClicked.front().get());
    if (line == nullptr) {
        return;
    }
    Utilities::DrawUtility::DrawLine(line->m_P1, line->m_P2, 2.0f * ElementBase::m_BaseWidth,
                                     Platform::Core::Color{1.0f, 0.2f, 0.2f, 0.6f},
                                     Utilities::DrawUtility::AdaptMode::AdaptWidth);
}

// --- opposite angles ------------------------------------------------------------

bool RlCreateAngle::CreateOppositeAngle(const AnglePtr& source, Graph& graph)
{
    if (!source) {
        return false;
    }
    const Vector2 v = Refined(source->m_Pnt);
    const auto s1 = graph.GetSubSegFromPntDir(v, -source->m_Seg1, -1.0f);
    const auto s2 = graph.GetSubSegFromPntDir(v, -source->m_Seg2, -1.0f);
    const bool both = s1 && s2;
    if (both) {
        RlCreateAngle tool;
        const bool built = tool.ExecuteRule(graph, {s1, s2});
        // The swipes play whether or not the angle was inserted, while the rule is reported only
        // for a new one.
        PlaySwipe(source->m_Pnt, source->m_Seg1, true);
        PlaySwipe(source->m_Pnt, source->m_Seg2, true);
        if (built) {
            NotifyRule("AngleOppose", source);
        }
        return true;
    }
    PlaySwipe(source->m_Pnt, source->m_Seg1, false);
    PlaySwipe(source->m_Pnt, source->m_Seg2, false);
    return false;
}

// The drag end picks the quadrant: first side kept and second reversed, or second kept and first
// reversed. Any other position, such as the source's own quadrant, builds nothing.
bool RlCreateAngle::CreateOppositeAngleRight(const AnglePtr& source, Vector2 dragEnd, Graph& graph)
{
    if (!source) {
        return false;
    }
    using Utilities::GeometryUtility;
    const Vector2 v = Refined(source->m_Pnt);
    const Vector2 s1 = source->m_Seg1;
    const Vector2 s2 = source->m_Seg2;
    std::shared_ptr<ElementLineBase> piece1;
    std::shared_ptr<ElementLineBase> piece2;
    // The prepared swipe: along the first side, successful.
    Vector2 swipeDir = s1;
    bool swipeSuccess = true;
    // The quadrant is tested as a triangle with legs 1000 long for unit sides. With sides right
    // and up, a drag of (50, 50) from the vertex is inside it, while (600, 600) already lies
    // beyond its long edge.
    if (GeometryUtility::PntIsInsideTriangle(dragEnd, v, v + s1 * 1000.0f, v - s2 * 1000.0f)) {
        piece1 = graph.GetSubSegFromPntDir(v, s1, -1.0f);
        piece2 = graph.GetSubSegFromPntDir(v, -s2, -1.0f);
        swipeDir = s2;
        swipeSuccess = piece1 && piece2;
    } else if (GeometryUtility::PntIsInsideTriangle(dragEnd, v, v - s1 * 1000.0f, v + s2 * 1000.0f)) {
        piece1 = graph.GetSubSegFromPntDir(v, -s1, -1.0f);
        piece2 = graph.GetSubSegFromPntDir(v, s2, -1.0f);
        swipeDir = s1;
        swipeSuccess = piece1 && piece2;
    }
    // When neither quadrant matched, the prepared successful swipe still plays, and the missing
    // pieces then make the method return false.
    PlaySwipe(source->m_Pnt, swipeDir, swipeSuccess);
    if (!piece1 || !piece2) {
        return false;
    }
    RlCreateAngle tool;
    if (tool.ExecuteRule(graph, {piece1, piece2})) {
        NotifyRule("AngleOppose90", source);
    }
    // True means that both pieces were found, even if the graph refused the angle as a duplicate.
    return true;
}

} // namespace Mirabon::Zovudedu::Core::Rules

/*
 * Turns the radius segments of a tapped circle into lengths that share one group. UpdateMouse
 * finds the circle and passes it to ExecuteRule, which asks FindAndCreateSnakesOnCircle for a
 * candidate length per radius, separates the radii that already carry one, and colours and inserts
 * the rest. The candidates are read from the current level's graph while the results go into the
 * graph passed in, so both must be the same board. ConstraintArc narrows the candidates to a
 * sweep, and GetLengthCircle answers the reverse question, from a length to its circle.
 */
#include "game/construction/tools/lengths/RlCircleToLength.h"

#include "game/construction/tools/lengths/LengthToolPicking.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/foundation/utilities/GeometryUtility.h"
#include "game/levels/play/LevelController.h"

#include <cmath>

namespace Mirabon::Zovudedu::Core::Rules {

using Elements::ElementBase;
using Elements::ElementCircle;
using Elements::ElementFunction;
using Elements::ElementLength;
using Utilities::GeometryUtility;

namespace {

// The child's length already on the radius; goal lengths are not the child's.
std::shared_ptr<ElementLength> LengthOnRadius(const Elements::ElementLengthManager& lengths,
                                              const ElementLength& radius)
{
    for (const auto& length : lengths.m_LEltLength) {
        if (!length->IsTarget() &&
            ElementFunction::AreTwoVectorAtSamePlace(length->m_P1, length->m_P2, radius.m_P1, radius.m_P2)) {
            return length;
        }
    }
    return nullptr;
}

} // namespace

void RlCircleToLength::UpdateMouse()
{
    RlBase::UpdateMouse();
    if (m_State != State::Started) {
        return;
    }
    auto circle = std::dynamic_pointer_cast<ElementCircle>(LengthToolPicking::TappedElement("ElementCircle"));
    auto* level = Levels::LevelController::instance;
    if (!circle || level == nullptr || !level->elementGraphManager) {
        return;
    }
    m_Circle = circle;
    // This has to precede ExecuteRule, which reads the circle from the clicked list and refuses a
    // list that does not hold exactly one element.
    SetState(State::JustFinished, circle);
    ExecuteRule(*level->elementGraphManager, m_LEltClicked);
}

bool RlCircleToLength::ExecuteRule(Graph& graph, const ElementList& elements)
{
    if (elements.size() != 1) {
        return false;
    }
    const auto* circle = dynamic_cast<const ElementCircle*>(elements[0].get());
    if (circle == nullptr) {
        return false;
    }
    LengthList found;
    LengthList created;
    FindAndCreateSnakesOnCircle(*circle, found, created, nullptr);
    // A radius that already carries a length keeps it, and the circle's lengths
    // take its group: a second length over it in a new group would split the
    // equal radii between two colours.
    LengthList fresh;
    LengthList held;
    for (const auto& length : created) {
        // For a radius that is already covered, the candidate only serves to find the existing
        // length and is then dropped.
        if (auto existing = LengthOnRadius(*graph.elementLengthManager, *length)) {
            held.push_back(existing);
        } else {
            fresh.push_back(length);
        }
    }
    // The first held length decides: with held groups 4 and 7 the result is 4 and the other length
    // moves over. If that first one has no group, a free group is taken for all of them.
    int group = held.empty() ? -1 : held.front()->m_GroupID;
    if (group < 0) {
        group = graph.GetAvailableGroup();
    }
    // Held lengths already in the group are left out, so a repeated use on an unchanged circle
    // recolours and inserts nothing.
    LengthList recoloured = fresh;
    for (const auto& length : held) {
        if (length->m_GroupID != group) {
            recoloured.push_back(length);
        }
    }
    ElementLength::ColorSnakes(recoloured, group);
    // Insertion comes after the colouring, so each new length enters the graph with its final
    // group.
    for (const auto& length : fresh) {
        graph.AddElt(length, 0, {}, true, true);
    }
    return true;
}

void RlCircleToLength::FindAndCreateSnakesOnCircle(const ElementCircle& circle, LengthList&, LengthList& created,
                                                   const ConstraintArc* arc)
{
    auto* level = Levels::LevelController::instance;
    const Elements::ElementGraphManager* graph = level != nullptr ? level->elementGraphManager.get() : nullptr;
    // Without a level the created list is left as it was, which a caller sees as a circle without
    // radii.
    if (graph == nullptr) {
        return;
    }
    const Vector2 centre = graph->AffinePnt(circle.m_Center);
    for (const auto& segment : graph->GetLSegRadiusFromCircle(circle)) {
        // A segment may store its ends either way round. If the second end is within 0.001 of the
        // centre the first one is the outer end, otherwise the second is; only the outer end is
        // tested against the arc.
        const Vector2 outer = Vector2::Distance(segment->m_P2, centre) <= 0.001f ? segment->m_P1 : segment->m_P2;
        if (arc != nullptr && !arc->IsInArc(circle.m_Center, outer)) {
            continue;
        }
        created.push_back(
            ElementBase::Make<ElementLength>(segment->m_P1, segment->m_P2, ElementBase::State::Constructed, false));
    }
}

std::shared_ptr<ElementCircle>
RlCircleToLength::GetLengthCircle(const ElementLength& length,
                                  const std::vector<std::shared_ptr<ElementCircle>>& circles)
{
    for (const auto& circle : circles) {
        // Empty entries in the list are passed over.
        if (circle &&
            ElementFunction::IsSegmentOnCircle(circle->m_Center, circle->m_Radius, length.m_P1, length.m_P2)) {
            return circle;
        }
    }
    return nullptr;
}

bool RlCircleToLength::ConstraintArc::IsInArc(Vector2 centre, Vector2 p) const
{
    if ((m_PntActual - m_PntPrecedent).sqrMagnitude() < 1e-10f) {
        return false;
    }
    // The direction of the sweep is not worked out; instead the arc is extended by 0.1 radian both
    // ways and either result counts. From 1.3 to 1.55 radians, e1 lies at 1.65 and e2 at 1.45, so
    // a point at 1.571 is accepted through e1. For a sweep with falling angles e2 is the end
    // beyond the finger.
    const Vector2 offset = m_PntActual - centre;
    const float a = std::atan2(offset.y, offset.x);
    const float r = offset.magnitude();
    const Vector2 e1 = centre + Vector2{std::cos(a + 0.1f), std::sin(a + 0.1f)} * r;
    const Vector2 e2 = centre + Vector2{std::cos(a - 0.1f), std::sin(a - 0.1f)} * r;
    return GeometryUtility::PntIsInsideAngle(p, centre, m_PntPrecedent, e1) ||
           GeometryUtility::PntIsInsideAngle(p, centre, m_PntPrecedent, e2);
}

} // namespace Mirabon::Zovudedu::Core::Rules

#include "game/construction/tools/lengths/RlCircleToLength.h"

#include "game/construction/tools/lengths/LengthToolPicking.h"
#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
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
    ElementLength::ColorSnakes(created, graph.GetAvailableGroup());
    for (const auto& length : created) {
        graph.AddElt(length, 0, {}, true, true);
    }
    return true;
}

void RlCircleToLength::FindAndCreateSnakesOnCircle(const ElementCircle& circle, LengthList&, LengthList& created,
                                                   const ConstraintArc* arc)
{
    auto* level = Levels::LevelController::instance;
    const Elements::ElementGraphManager* graph = level != nullptr ? level->elementGraphManager.get() : nullptr;
    if (graph == nullptr) {
        return;
    }
    const Vector2 centre = graph->AffinePnt(circle.m_Center);
    for (const auto& segment : graph->GetLSegRadiusFromCircle(circle)) {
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
    const Vector2 offset = m_PntActual - centre;
    const float a = std::atan2(offset.y, offset.x);
    const float r = offset.magnitude();
    const Vector2 e1 = centre + Vector2{std::cos(a + 0.1f), std::sin(a + 0.1f)} * r;
    const Vector2 e2 = centre + Vector2{std::cos(a - 0.1f), std::sin(a - 0.1f)} * r;
    return GeometryUtility::PntIsInsideAngle(p, centre, m_PntPrecedent, e1) ||
           GeometryUtility::PntIsInsideAngle(p, centre, m_PntPrecedent, e2);
}

} // namespace Mirabon::Zovudedu::Core::Rules

#include "game/elements/ElementGraphFunction.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineBase.h"
#include "game/elements/kinds/ElementPoint.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Core::Vector2;
using State = ElementBase::State;

namespace {

std::shared_ptr<ElementPoint> NewPoint(Vector2 pos)
{
    return ElementBase::Make<ElementPoint>(pos, State::Constructed);
}

} // namespace

ElementGraphFunction::ElementList ElementGraphFunction::Candidates(const ElementGraphManager& graph,
                                                                   const ElementList& filtre)
{
    ElementList candidates;
    const int count = graph.GetEltCount();
    candidates.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        candidates.push_back(graph.GetElt(i));
    }
    const ElementList pieces = graph.GetLSubEltFromCargo();
    candidates.insert(candidates.end(), pieces.begin(), pieces.end());
    for (const auto& f : filtre) {
        if (const auto match = graph.FindIfEltAlreadyExistAndGetElt(f, true)) {
            std::erase(candidates, match);
        }
    }
    std::erase_if(candidates, [](const std::shared_ptr<ElementBase>& e) { return !e || e->IsTarget(); });
    return candidates;
}

ElementGraphFunction::PointList ElementGraphFunction::DetectIntersect(const ElementGraphManager& gm,
                                                                      const std::shared_ptr<ElementBase>& eb,
                                                                      const ElementList& _filtre)
{
    if (!eb || eb->IsTarget()) {
        return {};
    }
    if (const auto* line = dynamic_cast<const ElementLineBase*>(eb.get())) {
        return DetectIntersectLine(gm, *line, _filtre);
    }
    if (const auto* circle = dynamic_cast<const ElementCircle*>(eb.get())) {
        return DetectIntersectCircle(gm, *circle, _filtre);
    }
    return {};
}

ElementGraphFunction::PointList ElementGraphFunction::DetectIntersectLine(const ElementGraphManager& graph,
                                                                          const ElementLineBase& line,
                                                                          const ElementList& filtre)
{
    PointList points;
    for (const auto& c : Candidates(graph, filtre)) {
        if (const auto* other = dynamic_cast<const ElementLineBase*>(c.get())) {
            AddListELtIfNotInside(points, DetectIntersectLineLine(*other, line));
        } else if (const auto* circle = dynamic_cast<const ElementCircle*>(c.get())) {
            AddListELtIfNotInside(points, DetectIntersectLineCircle(line, *circle));
        }
    }
    return points;
}

ElementGraphFunction::PointList ElementGraphFunction::DetectIntersectCircle(const ElementGraphManager& graph,
                                                                            const ElementCircle& circle,
                                                                            const ElementList& filtre)
{
    PointList points;
    for (const auto& c : Candidates(graph, filtre)) {
        if (const auto* line = dynamic_cast<const ElementLineBase*>(c.get())) {
            AddListELtIfNotInside(points, DetectIntersectLineCircle(*line, circle));
        } else if (const auto* other = dynamic_cast<const ElementCircle*>(c.get())) {
            AddListELtIfNotInside(points, DetectIntersectCircleCircle(circle, *other));
        }
    }
    return points;
}

ElementGraphFunction::PointList ElementGraphFunction::DetectIntersectLineLine(const ElementLineBase& existing,
                                                                              const ElementLineBase& ES,
                                                                              const ElementList&)
{
    // Two reused infinite lines without skins: only their sameness test is
    // wanted, and a new element per pair of candidates costs more than the test.
    static ElementLine l1;
    static ElementLine l2;
    l1.m_P1 = existing.m_P1;
    l1.m_P2 = existing.m_P2;
    l2.m_P1 = ES.m_P1;
    l2.m_P2 = ES.m_P2;
    if (l1.IsSamePlace(&l2)) {
        return {};
    }
    Vector2 I;
    if (!ElementFunction::IntersectLineLine(existing.m_P1, existing.m_P2, ES.m_P1, ES.m_P2, I)) {
        return {};
    }
    if (!existing.PntIsInSector(I) || !ES.PntIsInSector(I)) {
        return {};
    }
    return {NewPoint(I)};
}

ElementGraphFunction::PointList ElementGraphFunction::DetectIntersectLineCircle(const ElementLineBase& ES,
                                                                                const ElementCircle& circle,
                                                                                const ElementList&)
{
    PointList points;
    Vector2 I1;
    Vector2 I2;
    const int n = ElementFunction::IntersectLineCircle(ES.m_P1, ES.m_P2, circle.m_Center, circle.m_Radius, I1, I2);
    if (n >= 1 && ES.PntIsInSector(I1)) {
        AddIfNotInside(points, NewPoint(I1));
    }
    if (n >= 2 && ES.PntIsInSector(I2)) {
        AddIfNotInside(points, NewPoint(I2));
    }
    return points;
}

ElementGraphFunction::PointList ElementGraphFunction::DetectIntersectCircleCircle(const ElementCircle& EC,
                                                                                  const ElementCircle& circle,
                                                                                  const ElementList&)
{
    PointList points;
    Vector2 I1;
    Vector2 I2;
    const int n = ElementFunction::IntersectCircleCircle(EC.m_Center, EC.m_Radius, circle.m_Center, circle.m_Radius,
                                                         I1, I2);
    if (n >= 1) {
        AddIfNotInside(points, NewPoint(I1));
    }
    if (n >= 2) {
        AddIfNotInside(points, NewPoint(I2));
    }
    return points;
}

void ElementGraphFunction::AddIfNotInside(PointList& list, const std::shared_ptr<ElementPoint>& elementToAdd)
{
    const bool inside = std::any_of(list.begin(), list.end(), [&elementToAdd](const std::shared_ptr<ElementPoint>& p) {
        return elementToAdd->IsSamePlace(p.get());
    });
    if (!inside) {
        list.push_back(elementToAdd);
    }
}

void ElementGraphFunction::AddListELtIfNotInside(PointList& list, const PointList& toAdd)
{
    for (const auto& p : toAdd) {
        AddIfNotInside(list, p);
    }
}

} // namespace Mirabon::Zovudedu::Core::Elements

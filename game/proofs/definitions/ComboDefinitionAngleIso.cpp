/*
 * Proves a triangle isosceles from the last two tapped angles when they are equal in whole
 * degrees. IsIso works out the third corner by crossing the angles' free sides and leaves all
 * three corners in m_LPnt, which ApplyEffect reads straight afterwards. ApplyEffect then looks up
 * the existing triangle on those corners, marks the apex on an isosceles copy and starts the morph
 * between the two. TestInput accepts a single angle, so the pair is checked only in ApplyEffect.
 */
#include "game/proofs/definitions/ComboDefinitionAngleIso.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/shapes/ElementShapeDetector2.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/elements/shapes/ElementShapeTriIso.h"
#include "game/elements/shapes/ElementShapeTriRect.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboDefinitionBank.h"
#include "game/proofs/definitions/AngleProof.h"
#include "game/proofs/effects/goals/ActionMorphingShape.h"

#include <cmath>

namespace Mirabon::Zovudedu::Core::Proofs {

using namespace AngleProof;
using Elements::ElementAngleBase;
using Elements::ElementBase;
using Elements::ElementShapeTriBase;

namespace {

// The angle's size in whole degrees, halves to the even neighbour, whichever
// sense its sides were measured in (as its colour key).
int Rounded(const ElementAngleBase& angle)
{
    return ElementAngleBase::SimplifyAngle(angle.m_AngleValue);
}

// The trailing angles, at most two, of the last one's rounded value; last first.
std::vector<AnglePtr> EqualAngles(const Nodes& nodes)
{
    std::vector<AnglePtr> out;
    const auto last = nodes.empty() ? nullptr : AsAngle(nodes.back()->element);
    if (!last) {
        return out;
    }
    // The walk starts at the last angle itself, so that one comes first. Taps of 50, 70 and 50
    // degrees give just one angle, because the 70 stops the walk.
    for (const auto& e : LengthProof::LastElements(nodes, 2)) {
        const auto angle = AsAngle(e);
        if (!angle || Rounded(*angle) != Rounded(*last)) {
            break;
        }
        out.push_back(angle);
    }
    return out;
}

// The side of the angle that does not run along the base, either sense, at a
// fixed length of 10: whichever side it is, nearly parallel free sides then meet
// under the same condition.
Vector2 FreeSide(const ElementAngleBase& angle, Vector2 base)
{
    const Vector2 seg1 = Elements::ElementFunction::Normalize(angle.m_Seg1);
    // Both senses are tested because the base runs from one vertex to the other and so points away
    // from one of the two angles. With base (1, 0), a first side of (-1, 0) lies along it and the
    // second side is used. If the first side is not along the base, it is taken as the free one
    // without testing the second.
    const bool alongBase = (seg1 - base).sqrMagnitude() < 1e-10f || (seg1 + base).sqrMagnitude() < 1e-10f;
    return Elements::ElementFunction::Normalize(alongBase ? angle.m_Seg2 : angle.m_Seg1) * 10.0f;
}

} // namespace

ComboDefinitionBase::CbState ComboDefinitionAngleIso::TestInput(Nodes& nodes)
{
    return !nodes.empty() && AsAngle(nodes.back()->element) ? CbState::Finished : CbState::NotValid;
}

bool ComboDefinitionAngleIso::IsIso(const Nodes& nodes)
{
    // Emptied first, so that an early return leaves no corners from a former call.
    m_LPnt.clear();
    const auto last = nodes.empty() ? nullptr : AsAngle(nodes.back()->element);
    auto* graph = Levels::LevelController::GetGraphMgr();
    auto* level = Levels::LevelController::instance;
    if (!last || last->m_AngleValue == -1.0f || graph == nullptr) {
        return false;
    }
    const auto angles = EqualAngles(nodes);
    if (angles.size() != 2) {
        return false;
    }
    const auto& a = *angles[0];
    const auto& b = *angles[1];
    const Vector2 pa = graph->AffinePnt(a.m_Pnt);
    const Vector2 pb = graph->AffinePnt(b.m_Pnt);
    const Vector2 base = Elements::ElementFunction::Normalize(pa - pb);
    const Vector2 freeA = FreeSide(a, base);
    const Vector2 freeB = FreeSide(b, base);
    // The preset (-1, -1) stands for no crossing. If either coordinate is still -1 after the call,
    // no apex is added, and two points are too few to go on.
    Vector2 apex{-1.0f, -1.0f};
    Elements::ElementFunction::IntersectLineLine(a.m_Pnt, a.m_Pnt + freeA, b.m_Pnt, b.m_Pnt + freeB, apex);
    // The order is the last angle's vertex, the other vertex, then the apex; ApplyEffect builds
    // its triangles in this order.
    m_LPnt = {pa, pb};
    if (apex.x != -1.0f && apex.y != -1.0f) {
        m_LPnt.push_back(graph->AffinePnt(apex));
    }
    if (m_LPnt.size() != 3 || level == nullptr || !level->shapeDetector) {
        return false;
    }
    // The detector takes a pointer to a list it may change, so it gets a copy and m_LPnt stays
    // intact for ApplyEffect.
    auto corners = m_LPnt;
    return !level->shapeDetector->DetectBasicShape(-1, -1.0f, &corners).empty();
}

void ComboDefinitionAngleIso::ApplyEffect(Nodes& tapped)
{
    // A context change empties the input's list: work on a copy.
    const Nodes nodes = tapped;
    // IsIso must run before the size test, since it fills m_LPnt.
    if (nodes.size() < 2 || !IsIso(nodes) || m_LPnt.size() < 3) {
        return;
    }
    // Needs no null test: IsIso has already returned false when there is no graph.
    auto* graph = Levels::LevelController::GetGraphMgr();
    const auto target = ElementBase::Make<Elements::ElementShapeTriIso>(m_LPnt[0], m_LPnt[1], m_LPnt[2],
                                                                        ElementBase::State::Constructed);
    // Serves only to look up the triangle on these corners; the morph starts from the element
    // found, not from this one.
    const auto probe =
        ElementBase::Make<ElementShapeTriBase>(m_LPnt[0], m_LPnt[1], m_LPnt[2], ElementBase::State::Constructed);
    const auto found = graph->FindIfEltAlreadyExistAndGetElt(probe, false);
    const auto angles = EqualAngles(nodes);
    const auto source = std::dynamic_pointer_cast<Elements::ElementShapeBase>(found);
    if (!source) {
        return;
    }
    // The apex is the corner at no tapped angle's vertex.
    for (const auto& point : source->GetListPoint()) {
        // With tapped angles at (0, 0) and (4, 0), a corner at (2, 5) is near neither and becomes
        // the apex. The tolerance absorbs small differences between a marker's position and its
        // corner's.
        const bool atVertex = std::any_of(angles.begin(), angles.end(), [&point](const AnglePtr& angle) {
            return Vector2::Distance(angle->m_Pnt, point->m_Pos) < 0.001f;
        });
        if (!atVertex) {
            target->SetIsoPoint(point->m_Pos);
        }
    }
    // Exact types are compared, so a triangle that is already an ElementShapeTriIso stops here, as
    // does any other special kind except the right triangle.
    if (!(source->IsExactly<ElementShapeTriBase>() || source->IsExactly<Elements::ElementShapeTriRect>())) {
        return;
    }
    if (!ContextFits(*this, source)) {
        return;
    }
    // The source's character is hidden only after the last refusal, so a failed proof leaves it
    // drawn.
    source->m_DrawCharacter = false;
    target->m_DrawCharacter = false;

    const auto running = ComboDefinitionBank::CreateNewMorphAction(target);
    // Making the morph already selects the target as the context.
    const auto morph = std::make_shared<Actions::ActionMorphingShape>(source, target, LengthProof::TintOf(nodes));
    // Unlike the equilateral proof, this one leaves a running morph as it is: no restart of the
    // selections, no lightning and no rule.
    if (running) {
        return;
    }
    LengthProof::RestartSelections(nodes, 2);
    ToMainTimeline(morph);
    ComboDefinitionBank::triangleShapeActions.push_back(morph);
    ThunderFromFace(*target, LastAngles(nodes, 2));
    LengthProof::NotifyRule("Iso_Angle", nodes, 2, target);
    ValidateRuleWhenPlaying("Iso_Angle", target);
}

} // namespace Mirabon::Zovudedu::Core::Proofs

/*
 * Turns the context triangle into a right triangle when the last tapped element is a right angle.
 * ApplyEffect repeats the test, then builds two triangles on the same three corners: the target of
 * the morph, and a plain probe that finds the board's own shape there. The morph is scheduled only
 * when none is running for the target, while the lightning and the rule report follow in both
 * cases.
 */
#include "game/proofs/definitions/ComboDefinitionTriRectFromAngle.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/angles/ElementAngleRight.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/elements/shapes/ElementShapeTriIso.h"
#include "game/elements/shapes/ElementShapeTriRect.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboDefinitionBank.h"
#include "game/proofs/definitions/ActCbSelectBase.h"
#include "game/proofs/definitions/AngleProof.h"
#include "game/proofs/effects/goals/ActionMorphingShape.h"

namespace Mirabon::Zovudedu::Core::Proofs {

using namespace AngleProof;
using Elements::ElementBase;
using Elements::ElementShapeTriBase;

bool ComboDefinitionTriRectFromAngle::ListContainPnt(const std::vector<Vector2>& points, Vector2 p)
{
    return LengthProof::ListContainPnt(points, p);
}

ComboDefinitionBase::CbState ComboDefinitionTriRectFromAngle::TestInput(Nodes& nodes)
{
    return IsTriRect(nodes) ? CbState::Finished : CbState::NotValid;
}

bool ComboDefinitionTriRectFromAngle::IsTriRect(const Nodes& nodes) const
{
    // Only the last node counts, so earlier taps of other kinds do not spoil the proof. The
    // emptiness test must come first, as back() needs at least one node.
    if (nodes.empty() || !nodes.back()->element || !nodes.back()->element->IsExactly<Elements::ElementAngleRight>()) {
        return false;
    }
    const auto shape = LengthProof::ContextShape();
    return shape && std::dynamic_pointer_cast<ElementShapeTriBase>(shape) != nullptr;
}

void ComboDefinitionTriRectFromAngle::ApplyEffect(Nodes& tapped)
{
    // A context change empties the input's list: work on a copy.
    const Nodes nodes = tapped;
    // Reset before the test, so a refused application does not keep the triangle of an earlier
    // one.
    m_TriBase.reset();
    if (nodes.empty() || !IsTriRect(LengthProof::LastNodesReversed(nodes, 1))) {
        return;
    }
    m_TriBase = std::dynamic_pointer_cast<ElementShapeTriBase>(LengthProof::ContextShape());
    auto* graph = Levels::LevelController::GetGraphMgr();
    // A missing outline becomes an empty list, so the size test below also covers a triangle
    // without corners.
    const auto corners = m_TriBase ? m_TriBase->GetPntShape().value_or(std::vector<Vector2>{}) : std::vector<Vector2>{};
    if (corners.size() < 3 || graph == nullptr) {
        return;
    }
    const auto target = ElementBase::Make<Elements::ElementShapeTriRect>(corners[0], corners[1], corners[2],
                                                                         ElementBase::State::Constructed);
    // The probe only describes the place to search. It is not the shape that gets morphed, and
    // nothing here keeps it after the method ends.
    const auto probe =
        ElementBase::Make<ElementShapeTriBase>(corners[0], corners[1], corners[2], ElementBase::State::Constructed);
    target->m_DrawCharacter = false;
    probe->m_DrawCharacter = false;
    const auto found = graph->FindIfEltAlreadyExistAndGetElt(probe, false);
    // A plain or an isosceles triangle can still gain a right angle. Any other class found there,
    // such as a triangle already known as right, ends the proof.
    if (!found || !(found->IsExactly<ElementShapeTriBase>() || found->IsExactly<Elements::ElementShapeTriIso>())) {
        return;
    }
    const auto source = std::static_pointer_cast<Elements::ElementShapeBase>(found);
    if (!ContextFits(*this, source)) {
        return;
    }
    source->m_DrawCharacter = false;
    target->m_DrawCharacter = false;

    // Asked before the new morph is registered below, so the answer cannot be that new morph.
    const auto running = ComboDefinitionBank::CreateNewMorphAction(target);
    // Making the morph already selects the target as the context.
    const auto morph = std::make_shared<Actions::ActionMorphingShape>(source, target, LengthProof::TintOf(nodes));
    // When a morph is already running, the new one is neither scheduled nor registered, the
    // selection is not restarted and the win sound is not played again.
    if (!running) {
        ToMainTimeline(morph);
        LengthProof::RestartSelections(nodes, 1);
        ComboDefinitionBank::triangleShapeActions.push_back(morph);
        Audio::AudioManager::PlayClip2D("Sounds/Gameplay/win-win-double-long", 1.0f, false);
    }
    ThunderFromFace(*target, LastAngles(nodes, 1));
    LengthProof::NotifyRule("TriRect_Angle", nodes, 1, target);
}

} // namespace Mirabon::Zovudedu::Core::Proofs

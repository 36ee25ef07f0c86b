/*
 * Turns a triangle into an equilateral one once its three 60 degree angles have been tapped.
 * TestInput looks at the last tap alone, so ApplyEffect makes the real check: three fitting
 * angles, a triangle on their vertices and a matching context. It then either starts a new morph
 * or redirects the one already running.
 */
#include "game/proofs/definitions/ComboDefinitionAngleEquilateral.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/angles/ElementAngle60.h"
#include "game/elements/shapes/ElementShapeTriEquil.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/proofs/ComboDefinitionBank.h"
#include "game/proofs/definitions/AngleProof.h"
#include "game/proofs/effects/goals/ActionMorphingShape.h"

namespace Mirabon::Zovudedu::Core::Proofs {

using namespace AngleProof;

ComboDefinitionBase::CbState ComboDefinitionAngleEquilateral::TestInput(Nodes& nodes)
{
    return !nodes.empty() && nodes.back()->element && nodes.back()->element->IsExactly<Elements::ElementAngle60>()
               ? CbState::Finished
               : CbState::NotValid;
}

bool ComboDefinitionAngleEquilateral::IsEquilateral(const Nodes& nodes) const
{
    // The inner angles of an equilateral triangle have bisectors 120 degrees apart, such as (0.87,
    // 0.5), (-0.87, 0.5) and (0, -1), which cancel out. Three markers facing the same way would
    // add up to length 3.
    Vector2 sum = Vector2::zero();
    int count = 0;
    for (const auto& e : LengthProof::LastElements(nodes, 3)) {
        if (!e || !e->IsExactly<Elements::ElementAngle60>()) {
            break;
        }
        sum = sum + UnitBisector(static_cast<const Elements::ElementAngleBase&>(*e));
        ++count;
    }
    return count == 3 && sum.magnitude() < 0.01f;
}

void ComboDefinitionAngleEquilateral::ApplyEffect(Nodes& tapped)
{
    // A context change empties the input's list: work on a copy.
    const Nodes nodes = tapped;
    constexpr std::size_t k = 3;
    if (nodes.size() < k || !IsEquilateral(LengthProof::LastNodesReversed(nodes, k))) {
        return;
    }
    const auto triangles = LengthProof::FindTriangleToEquilateral(Vertices(nodes, k));
    if (!triangles || !ContextFits(*this, triangles->source)) {
        return;
    }
    const auto& [source, target] = *triangles;
    source->m_DrawCharacter = false;
    target->m_DrawCharacter = false;

    // Asked for before the new morph is made. When one is already running, the new morph goes
    // neither to the timeline nor to the bank and serves only to select the target.
    const auto running = ComboDefinitionBank::CreateNewMorphAction(target);
    // Making the morph already selects the target as the context.
    const auto morph = std::make_shared<Actions::ActionMorphingShape>(source, target, LengthProof::TintOf(nodes));
    LengthProof::RestartSelections(nodes, k);
    if (running) {
        // The running morph already leads to this shape: the selections have been restarted, but
        // no rule, lightning or sound is repeated.
        if (LengthProof::MorphsTo(*running, *target)) {
            return;
        }
        // An isosceles proof of the same triangle is upgraded in flight.
        running->EndGoalIfNecessary();
        running->ChangeShapeToTex(target);
    } else {
        ToMainTimeline(morph);
        ComboDefinitionBank::triangleShapeActions.push_back(morph);
    }
    // Reached by a new morph and by an upgraded one alike.
    LengthProof::NotifyRule("Equil_Angle", nodes, k, target);
    ThunderOverShape(*target);
    Audio::AudioManager::PlayClip2D("Sounds/Gameplay/win-win-double-short-chimes", 1.0f, false);
}

} // namespace Mirabon::Zovudedu::Core::Proofs

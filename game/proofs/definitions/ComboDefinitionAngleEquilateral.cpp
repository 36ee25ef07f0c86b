#include "game/proofs/definitions/ComboDefinitionAngleEquilateral.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/angles/ElementAngle60.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/elements/shapes/ElementShapeTriEquil.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/levels/LevelController.h"
#include "game/proofs/ComboDefinitionBank.h"
#include "game/proofs/definitions/AngleProof.h"
#include "game/proofs/effects/ActionMorphingShape.h"

namespace Mirabon::Zovudedu::Core::Proofs {

using namespace AngleProof;
using Elements::ElementBase;
using Elements::ElementShapeTriBase;
using Elements::ElementShapeTriEquil;

ComboDefinitionBase::CbState ComboDefinitionAngleEquilateral::TestInput(Nodes& nodes)
{
    return !nodes.empty() && nodes.back()->element && nodes.back()->element->IsExactly<Elements::ElementAngle60>()
               ? CbState::Finished
               : CbState::NotValid;
}

bool ComboDefinitionAngleEquilateral::IsEquilateral(const Nodes& nodes) const
{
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
    const auto vertices = Vertices(nodes, k);
    auto* graph = Levels::LevelController::GetGraphMgr();
    if (vertices.size() < 3 || graph == nullptr) {
        return;
    }
    const auto target =
        ElementBase::Make<ElementShapeTriEquil>(vertices[0], vertices[1], vertices[2], ElementBase::State::Constructed);
    const auto probe =
        ElementBase::Make<ElementShapeTriBase>(vertices[0], vertices[1], vertices[2], ElementBase::State::Constructed);
    const auto found = graph->FindIfEltAlreadyExistAndGetElt(probe, false);
    if (!found || graph->FindIfEltAlreadyExist(target, Display::SnapManager::AcceptSnap::NoTarget)) {
        return;
    }
    const auto source = std::dynamic_pointer_cast<Elements::ElementShapeBase>(found);
    if (!source || !ContextFits(*this, source)) {
        return;
    }
    source->m_DrawCharacter = false;
    target->m_DrawCharacter = false;

    const auto running = ComboDefinitionBank::CreateNewMorphAction(target);
    // Making the morph already selects the target as the context.
    const auto morph = std::make_shared<Actions::ActionMorphingShape>(source, target, LengthProof::TintOf(nodes));
    LengthProof::RestartSelections(nodes, k);
    if (running) {
        if (running->m_ShapeTo && running->m_ShapeTo->IsExactly<ElementShapeTriEquil>() &&
            Elements::ElementFunction::IsSameArea(running->m_ShapeTo->GetPntShape().value_or(std::vector<Vector2>{}),
                                                  target->GetPntShape().value_or(std::vector<Vector2>{}))) {
            return;
        }
        // An isosceles proof of the same triangle is upgraded in flight.
        running->EndGoalIfNecessary();
        running->ChangeShapeToTex(target);
    } else {
        ToMainTimeline(morph);
        ComboDefinitionBank::triangleShapeActions.push_back(morph);
    }
    LengthProof::NotifyRule("Equil_Angle", nodes, k, target);
    ThunderOverShape(*target);
    Audio::AudioManager::PlayClip2D("Sounds/Gameplay/win-win-double-short-chimes", 1.0f, false);
}

} // namespace Mirabon::Zovudedu::Core::Proofs

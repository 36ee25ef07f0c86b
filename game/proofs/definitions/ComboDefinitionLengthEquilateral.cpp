#include "game/proofs/definitions/ComboDefinitionLengthEquilateral.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/shapes/ElementShapeDetector2.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/elements/shapes/ElementShapeTriEquil.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/levels/LevelController.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboDefinitionBank.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/definitions/LengthProof.h"
#include "game/proofs/effects/ActionMorphingShape.h"

namespace Mirabon::Zovudedu::Core::Proofs {

using namespace LengthProof;
using Elements::ElementBase;
using Elements::ElementLength;
using Elements::ElementShapeTriBase;
using Elements::ElementShapeTriEquil;

bool ComboDefinitionLengthEquilateral::ListContainPnt(const std::vector<Vector2>& points, Vector2 p)
{
    return LengthProof::ListContainPnt(points, p);
}

ComboDefinitionBase::CbState ComboDefinitionLengthEquilateral::TestInput(Nodes& nodes)
{
    return IsEquilateral(nodes) ? CbState::Finished : CbState::NotValid;
}

bool ComboDefinitionLengthEquilateral::IsEquilateral(const Nodes& nodes) const
{
    std::vector<ElementPtr> lengths;
    for (const auto& e : LastElements(nodes, 3)) {
        if (!IsLength(e) || (!lengths.empty() && !SameColor(lengths.front(), e))) {
            return false;
        }
        lengths.push_back(e);
    }
    if (lengths.size() < 3) {
        return false;
    }
    auto corners = GatherCorners(nodes, 3);
    auto* level = Levels::LevelController::instance;
    if (level == nullptr || !level->shapeDetector) {
        return false;
    }
    const auto triangles = level->shapeDetector->DetectShape("TriEquil", &corners);
    return SidesFitLengths(triangles, lengths);
}

void ComboDefinitionLengthEquilateral::ApplyEffect(Nodes& tapped)
{
    // A context change empties the input's list: work on a copy.
    const Nodes nodes = tapped;
    constexpr std::size_t k = 3;
    if (nodes.size() < k || !IsEquilateral(LastNodesReversed(nodes, k))) {
        return;
    }
    const auto corners = GatherCorners(nodes, k);
    auto* graph = Levels::LevelController::GetGraphMgr();
    if (corners.size() < 3 || graph == nullptr) {
        return;
    }
    const auto target =
        ElementBase::Make<ElementShapeTriEquil>(corners[0], corners[1], corners[2], ElementBase::State::Constructed);
    const auto probe =
        ElementBase::Make<ElementShapeTriBase>(corners[0], corners[1], corners[2], ElementBase::State::Constructed);
    const auto found = graph->FindIfEltAlreadyExistAndGetElt(probe, false);
    if (!found || graph->FindIfEltAlreadyExist(target, Display::SnapManager::AcceptSnap::NoTarget)) {
        return;
    }
    const auto source = std::dynamic_pointer_cast<Elements::ElementShapeBase>(found);
    if (!source) {
        return;
    }
    m_ShapeBase = source;
    auto* combo = ComboManager::instance;
    if (combo == nullptr || !combo->contextManager || !combo->contextManager->ContextFitWithCombo(*this)) {
        return;
    }
    target->m_DrawCharacter = false;
    probe->m_DrawCharacter = false;
    source->m_DrawCharacter = false;

    // Making the morph already selects the target as the context.
    auto morph = std::make_shared<Actions::ActionMorphingShape>(source, target, TintOf(nodes));
    auto* timeline = Levels::LevelController::instance->actionManager.get();
    if (const auto running = ComboDefinitionBank::CreateNewMorphAction(target)) {
        if (running->m_ShapeTo && running->m_ShapeTo->IsExactly<ElementShapeTriEquil>() &&
            Elements::ElementFunction::IsSameArea(running->m_ShapeTo->GetPntShape().value_or(std::vector<Vector2>{}),
                                                  target->GetPntShape().value_or(std::vector<Vector2>{}))) {
            return;
        }
        // An isosceles proof on the same triangle is upgraded in flight.
        running->EndGoalIfNecessary();
        running->ChangeShapeToTex(target);
        morph.reset();
    } else if (timeline != nullptr) {
        timeline->Add(morph);
    }
    NotifyRule("Equil_Length", nodes, k, target);
    RestartSelections(nodes, k);
    if (morph) {
        ComboDefinitionBank::triangleShapeActions.push_back(morph);
    }
    ThunderOverTarget(*target);
    Audio::AudioManager::PlayClip2D("Sounds/Gameplay/win-win-double-short-chimes", 1.0f, false);
}

} // namespace Mirabon::Zovudedu::Core::Proofs

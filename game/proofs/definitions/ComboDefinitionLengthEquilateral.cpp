/*
 * Proves a triangle equilateral from three tapped lengths of one colour and plays the result.
 * TestInput and ApplyEffect share IsEquilateral, which checks the taps first and then asks the
 * level's shape detector for a triangle on their corners. ApplyEffect either puts a new morph on
 * the timeline or redirects one already running for the target, then reports the rule, restarts
 * the selections and adds lightning and sound.
 */
#include "game/proofs/definitions/ComboDefinitionLengthEquilateral.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/shapes/ElementShapeDetector2.h"
#include "game/elements/shapes/ElementShapeTriEquil.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboDefinitionBank.h"
#include "game/proofs/definitions/LengthProof.h"
#include "game/proofs/effects/goals/ActionMorphingShape.h"

namespace Mirabon::Zovudedu::Core::Proofs {

using namespace LengthProof;
using Elements::ElementLength;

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
    // The first length sets the reference colour and the later ones are compared with it, so one
    // odd colour or one tap that is not a length rejects the whole set.
    for (const auto& e : LastElements(nodes, 3)) {
        if (!IsLength(e) || (!lengths.empty() && !SameColor(lengths.front(), e))) {
            return false;
        }
        lengths.push_back(e);
    }
    // Two matching lengths get through the loop without a mismatch, so the count has to be checked
    // separately.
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
    const auto triangles = FindTriangleToEquilateral(GatherCorners(nodes, k));
    if (!triangles || !ContextFits(*this, triangles->source)) {
        return;
    }
    const auto& [source, target] = *triangles;
    target->m_DrawCharacter = false;
    source->m_DrawCharacter = false;

    // Making the morph already selects the target as the context.
    auto morph = std::make_shared<Actions::ActionMorphingShape>(source, target, TintOf(nodes));
    // The instance needs no null check here, because IsEquilateral has already returned true and
    // it does so only with a level present.
    auto* timeline = Levels::LevelController::instance->actionManager.get();
    if (const auto running = ComboDefinitionBank::CreateNewMorphAction(target)) {
        // The running morph already leads to this target, so a repeated proof stops before the
        // rule, the lightning and the sound.
        if (MorphsTo(*running, *target)) {
            return;
        }
        // An isosceles proof on the same triangle is upgraded in flight.
        running->EndGoalIfNecessary();
        running->ChangeShapeToTex(target);
        // Dropping the new morph marks the upgrade case: the running action carries the change,
        // and the test on morph below keeps the unused one out of triangleShapeActions.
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

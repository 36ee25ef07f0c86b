/*
 * Proves a triangle isosceles from the last two tapped lengths. IsIso checks kind, length and
 * colour before asking the shape detector for a triangle those sides fit. ApplyEffect repeats that
 * test, builds the isosceles target from the corners, finds the stored triangle it replaces and
 * marks the apex. Only when the context fits and no other morph is returned for the target does it
 * restart the selections, queue the morph and lightning, and report the rule.
 */
#include "game/proofs/definitions/ComboDefinitionLengthIso.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/shapes/ElementShapeDetector2.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/elements/shapes/ElementShapeTriIso.h"
#include "game/elements/shapes/ElementShapeTriRect.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboDefinitionBank.h"
#include "game/proofs/definitions/LengthProof.h"
#include "game/proofs/effects/goals/ActionMorphingShape.h"
#include "game/proofs/effects/lightning/ActionThunderLength.h"

#include <cmath>
#include <map>

namespace Mirabon::Zovudedu::Core::Proofs {

using namespace LengthProof;
using Elements::ElementBase;
using Elements::ElementLength;
using Elements::ElementShapeTriBase;
using Elements::ElementShapeTriIso;

bool ComboDefinitionLengthIso::ListContainPnt(const std::vector<Vector2>& points, Vector2 p)
{
    return LengthProof::ListContainPnt(points, p);
}

ComboDefinitionBase::CbState ComboDefinitionLengthIso::TestInput(Nodes& nodes)
{
    return IsIso(nodes) ? CbState::Finished : CbState::NotValid;
}

bool ComboDefinitionLengthIso::IsIso(const Nodes& nodes) const
{
    // The sizes are unsigned, so without this guard the subtractions below would wrap round and
    // index far outside the list.
    if (nodes.size() < 2) {
        return false;
    }
    const auto last = nodes[nodes.size() - 1]->element;
    const auto before = nodes[nodes.size() - 2]->element;
    if (!IsLength(last) || !IsLength(before)) {
        return false;
    }
    // Both casts rely on the IsLength checks just above.
    const auto& l1 = static_cast<const ElementLength&>(*last);
    const auto& l2 = static_cast<const ElementLength&>(*before);
    // Lengths match within 0.001: 3.0 and 3.0005 pass, 3.0 and 3.002 do not. Writing the
    // comparison negated also rejects a NaN length, since every comparison with NaN is false.
    if (!(std::fabs(l1.GetLength() - l2.GetLength()) < 0.001f) || !SameColor(last, before)) {
        return false;
    }
    auto* level = Levels::LevelController::instance;
    if (level == nullptr || !level->shapeDetector) {
        return false;
    }
    // All four ends are handed over, so a corner shared by the two sides appears twice in the
    // list.
    std::vector<Vector2> points{l1.m_P1, l1.m_P2, l2.m_P1, l2.m_P2};
    const auto triangles = level->shapeDetector->DetectBasicShape(3, -1.0f, &points);
    return SidesFitLengths(triangles, {last, before});
}

void ComboDefinitionLengthIso::ApplyEffect(Nodes& tapped)
{
    // A context change empties the input's list: work on a copy.
    const Nodes nodes = tapped;
    m_TriBase.reset();
    constexpr std::size_t k = 2;
    if (nodes.size() < k) {
        return;
    }
    if (!IsIso(LastNodesReversed(nodes, k))) {
        return;
    }
    const auto corners = GatherCorners(nodes, k);
    auto* graph = Levels::LevelController::GetGraphMgr();
    // Two sides that meet give three corners; with fewer, the indexing below would run past the
    // end.
    if (corners.size() < 3 || graph == nullptr) {
        return;
    }
    const auto target =
        ElementBase::Make<ElementShapeTriIso>(corners[0], corners[1], corners[2], ElementBase::State::Constructed);
    target->m_DrawCharacter = false;
    // The probe serves only as a search key: it stands on the same corners as the target but has
    // the plain triangle class, and the shape to morph is whatever the graph returns for it.
    const auto probe =
        ElementBase::Make<ElementShapeTriBase>(corners[0], corners[1], corners[2], ElementBase::State::Constructed);
    probe->m_DrawCharacter = false;
    const auto found = graph->FindIfEltAlreadyExistAndGetElt(probe, false);

    // The apex: the end shared by the two tapped sides.
    std::map<std::pair<float, float>, int> ends;
    // Each end adds one to its point's count. Sides (0,0)-(4,0) and (0,0)-(0,4) give (0,0) a count
    // of 2 and the other two points 1, so (0,0) becomes the apex. The map compares exact
    // coordinates, without the tolerance used for the lengths.
    for (const auto& e : LastElements(nodes, k)) {
        if (!IsLength(e)) {
            break;
        }
        const auto& length = static_cast<const ElementLength&>(*e);
        ++ends[{length.m_P1.x, length.m_P1.y}];
        ++ends[{length.m_P2.x, length.m_P2.y}];
    }
    for (const auto& [point, count] : ends) {
        if (count == 2) {
            target->SetIsoPoint({point.first, point.second});
        }
    }

    // Only a plain or a right triangle may become isosceles. The class test is exact, so a
    // triangle already proved isosceles or stronger is left as it is.
    if (!found || !(found->IsExactly<ElementShapeTriBase>() || found->IsExactly<Elements::ElementShapeTriRect>())) {
        return;
    }
    const auto source = std::static_pointer_cast<Elements::ElementShapeBase>(found);
    if (!ContextFits(*this, source)) {
        return;
    }
    source->m_DrawCharacter = false;
    target->m_DrawCharacter = false;

    // Making the morph already selects the target as the context.
    const auto morph = std::make_shared<Actions::ActionMorphingShape>(source, target, TintOf(nodes));
    // A morph already running for this target is left alone. The new one has not reached the
    // timeline yet, so returning here drops it, and the selections, lightning, sound and rule stay
    // untouched.
    if (ComboDefinitionBank::CreateNewMorphAction(target)) {
        return;
    }
    RestartSelections(nodes, k);
    auto* timeline = Levels::LevelController::instance->actionManager.get();
    if (timeline != nullptr) {
        timeline->Add(morph);
    }
    ComboDefinitionBank::triangleShapeActions.push_back(morph);

    // The casts hold because IsIso accepted the last two taps as lengths.
    auto thunder = std::make_shared<Actions::ActionThunderLength>(
        3.0f, Actions::ActionThunderLength::LengthList{
                  std::static_pointer_cast<ElementLength>(nodes.back()->element),
                  std::static_pointer_cast<ElementLength>(nodes[nodes.size() - 2]->element)});
    if (timeline != nullptr) {
        timeline->Add(thunder);
    }
    ComboDefinitionBank::thunderLenghtActions.push_back(thunder);
    Audio::AudioManager::PlayClip2D("Sounds/Gameplay/win-win-double-long", 1.0f, false);

    NotifyRule("Iso_Length", nodes, k, target);
    // The help player is told of the rule only while the help manager is in its play mode;
    // NotifyRule runs in either case.
    if (auto* level = Levels::LevelController::instance;
        level != nullptr && level->helpManager &&
        level->helpManager->mode == Levels::HelpManager::HelpManagerMode::HpPlay) {
        level->helpManager->player->ValidateRule("Iso_Length", {target});
    }
}

} // namespace Mirabon::Zovudedu::Core::Proofs

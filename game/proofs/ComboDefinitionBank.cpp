/*
 * Builds the ordered list of proof definitions and manages the static registries of running
 * effects. A later proof finds an earlier lightning by the places of its elements, or a running
 * morph by its source shape, and can then end it. The bulk cancels first empty a registry and then
 * abort what it held, so an abort may touch that registry freely. Cancelling the morphs also
 * cancels the selection feedback, while length and angle lightning are ended separately through
 * their own methods.
 */
#include "game/proofs/ComboDefinitionBank.h"

#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/foundation/actions/ActionBase.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboDefinitionElement.h"
#include "game/proofs/definitions/ComboDefinitionAngleEquilateral.h"
#include "game/proofs/definitions/ComboDefinitionAngleIso.h"
#include "game/proofs/definitions/ComboDefinitionDiamondFromLength.h"
#include "game/proofs/definitions/ComboDefinitionLengthEquilateral.h"
#include "game/proofs/definitions/ComboDefinitionLengthIso.h"
#include "game/proofs/definitions/ComboDefinitionParallelFromMacaron.h"
#include "game/proofs/definitions/ComboDefinitionParallelogram.h"
#include "game/proofs/definitions/ComboDefinitionParallelogramFromTrapeze.h"
#include "game/proofs/definitions/ComboDefinitionRectangleFromAngle.h"
#include "game/proofs/definitions/ComboDefinitionSquareFromAngle.h"
#include "game/proofs/definitions/ComboDefinitionSquareFromLength.h"
#include "game/proofs/definitions/ComboDefinitionTrapezeFromMacaron.h"
#include "game/proofs/definitions/ComboDefinitionTriRectFromAngle.h"
#include "game/proofs/effects/goals/ActionMorphingShape.h"
#include "game/proofs/effects/lightning/ActionThunderAngle.h"
#include "game/proofs/effects/lightning/ActionThunderLength.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Core::Proofs {

// The registries are static and so shared by all banks: constructing another bank empties them
// too. Clearing only drops the references held here; no effect is aborted by it.
ComboDefinitionBank::ComboDefinitionBank()
{
    contextActions.clear();
    thunderLenghtActions.clear();
    thunderAngleActions.clear();
    triangleMorphingActions = {};
    triangleShapeActions = {};
    // The three element steps stand ahead of the shape proofs. Position in this vector is the bank
    // order, so a new definition has to be inserted where it should take its turn, not just
    // appended.
    comboDefinitions.push_back(std::make_shared<ComboDefinitionElement<Elements::ElementLength>>());
    comboDefinitions.push_back(std::make_shared<ComboDefinitionElement<Elements::ElementAngleBase>>());
    comboDefinitions.push_back(std::make_shared<ComboDefinitionElement<Elements::ElementMacaron>>());
    comboDefinitions.push_back(std::make_shared<ComboDefinitionTriRectFromAngle>());
    comboDefinitions.push_back(std::make_shared<ComboDefinitionLengthIso>());
    comboDefinitions.push_back(std::make_shared<ComboDefinitionAngleIso>());
    comboDefinitions.push_back(std::make_shared<ComboDefinitionAngleEquilateral>());
    comboDefinitions.push_back(std::make_shared<ComboDefinitionLengthEquilateral>());
    comboDefinitions.push_back(std::make_shared<ComboDefinitionParallelogram>());
    comboDefinitions.push_back(std::make_shared<ComboDefinitionParallelogramFromTrapeze>());
    comboDefinitions.push_back(std::make_shared<ComboDefinitionTrapezeFromMacaron>());
    comboDefinitions.push_back(std::make_shared<ComboDefinitionParallelFromMacaron>());
    comboDefinitions.push_back(std::make_shared<ComboDefinitionDiamondFromLength>());
    comboDefinitions.push_back(std::make_shared<ComboDefinitionRectangleFromAngle>());
    comboDefinitions.push_back(std::make_shared<ComboDefinitionSquareFromAngle>());
    comboDefinitions.push_back(std::make_shared<ComboDefinitionSquareFromLength>());
}

// Ends the feedback that the element steps put in contextActions. The list is shared by all
// element kinds, so lengths, angles and markers are cancelled together.
void ComboDefinitionBank::CancelContextualActions()
{
    // An abort may end a feedback that another one holds: abort a copy.
    const auto actions = std::move(contextActions);
    // The registry is empty before the first abort runs. Whatever an abort registers lands in this
    // fresh list, not in the one being walked, and is still there afterwards.
    contextActions.clear();
    for (const auto& action : actions) {
        if (action) {
            action->Abort();
        }
    }
}

void ComboDefinitionBank::AbortAllMorphAction(bool restoreShapeFrom)
{
    // Selection feedback goes first, so it is already cancelled when the morphs start to abort.
    CancelContextualActions();
    // An abort changes the context, which may reach the registries: abort a copy.
    const auto morphs = std::move(triangleShapeActions);
    triangleShapeActions.clear();
    for (const auto& morph : morphs) {
        if (morph) {
            // The flag must be set before Abort, so that the abort already finds the caller's
            // choice. It overwrites whatever the morph held before.
            morph->m_RestoreShapeFrom = restoreShapeFrom;
            morph->Abort();
        }
    }
    triangleMorphingActions.clear();
}

std::shared_ptr<Actions::ActionMorphingShape>
ComboDefinitionBank::CreateNewMorphAction(const std::shared_ptr<Elements::ElementShapeBase>& shape)
{
    auto* graph = Levels::LevelController::GetGraphMgr();
    if (graph == nullptr || !shape) {
        return nullptr;
    }
    // The caller's shape may be a separate object at the same place. Looking up the graph's own
    // instance first is what lets the loop below compare pointers; a shape with no counterpart in
    // the graph has no morph to find.
    const auto inGraph = graph->FindIfEltAlreadyExistAndGetElt(shape, false);
    if (!inGraph) {
        return nullptr;
    }
    for (const auto& morph : triangleShapeActions) {
        // Ended morphs may still be listed until the registry is emptied, so m_Morphing filters
        // them out. Of several matches the earliest registered wins.
        if (morph && morph->m_Morphing && morph->m_ShapeFrom == inGraph) {
            return morph;
        }
    }
    return nullptr;
}

std::shared_ptr<Actions::ActionThunderLength>
ComboDefinitionBank::GetActionThunderFromLength(const ElementList& elements)
{
    for (const auto& thunder : thunderLenghtActions) {
        if (!thunder) {
            continue;
        }
        // The test is one-way: the lightning's lengths must all be covered, but extra elements do
        // not matter. A lightning over places P and Q is found for elements at P, Q and R, but not
        // for elements at P alone. Comparing places instead of pointers lets other objects for the
        // same segment match. A null length makes its lightning fail.
        const bool all =
            std::all_of(thunder->m_LLength.begin(), thunder->m_LLength.end(), [&elements](const auto& length) {
                return std::any_of(elements.begin(), elements.end(),
                                   [&length](const auto& e) { return e && length && length->IsSamePlace(e.get()); });
            });
        if (all) {
            return thunder;
        }
    }
    return nullptr;
}

bool ComboDefinitionBank::KillIfFoundActionThunderFromLength(const ElementList& elements)
{
    // This local pointer keeps the lightning alive through Abort and the erase, even if the
    // registry gives up its own reference meanwhile.
    const auto thunder = GetActionThunderFromLength(elements);
    if (!thunder) {
        return false;
    }
    thunder->Abort();
    // Erasing by value instead of by a remembered position stays correct if the abort changed the
    // list. It drops repeated entries of the same lightning, and does nothing if the entry is
    // already gone.
    thunderLenghtActions.erase(std::remove(thunderLenghtActions.begin(), thunderLenghtActions.end(), thunder),
                               thunderLenghtActions.end());
    return true;
}

void ComboDefinitionBank::KillAllActionThunderFromLength()
{
    // Taken out of the registry before aborting, for the same reason as the selection feedback:
    // the walk must not depend on a list that an abort can change.
    const auto all = std::move(thunderLenghtActions);
    thunderLenghtActions.clear();
    for (const auto& thunder : all) {
        if (thunder) {
            thunder->Abort();
        }
    }
}

std::shared_ptr<Actions::ActionThunderAngle> ComboDefinitionBank::GetActionThunderFromAngle(const ElementList& elements)
{
    for (const auto& thunder : thunderAngleActions) {
        if (!thunder) {
            continue;
        }
        // Same one-way cover test as for lengths: each angle of the lightning needs an element at
        // its place, and surplus elements are ignored.
        const bool all =
            std::all_of(thunder->m_LAngle.begin(), thunder->m_LAngle.end(), [&elements](const auto& angle) {
                return std::any_of(elements.begin(), elements.end(),
                                   [&angle](const auto& e) { return e && angle && angle->IsSamePlace(e.get()); });
            });
        if (all) {
            return thunder;
        }
    }
    return nullptr;
}

bool ComboDefinitionBank::KillIfFoundActionThunderFromAngle(const ElementList& elements)
{
    const auto thunder = GetActionThunderFromAngle(elements);
    if (!thunder) {
        return false;
    }
    // Only the first match is ended per call. If two registered lightnings are covered by the same
    // elements, the second stays registered and running until another call.
    thunder->Abort();
    thunderAngleActions.erase(std::remove(thunderAngleActions.begin(), thunderAngleActions.end(), thunder),
                              thunderAngleActions.end());
    return true;
}

// Despite its name, this works on the angle lightning registry alone; length lightning is left
// running.
void ComboDefinitionBank::KillAllActThLFromLAngle()
{
    const auto all = std::move(thunderAngleActions);
    thunderAngleActions.clear();
    for (const auto& thunder : all) {
        if (thunder) {
            thunder->Abort();
        }
    }
}

} // namespace Mirabon::Zovudedu::Core::Proofs

/*
 * Turns the context quadrilateral into a trapezium when the last two tapped markers share a
 * colour, lie on its sides and run along lines parallel to both sides of one opposite pair.
 * ArePara leaves the corners in points and ApplyEffect builds the trapezium from them, so a
 * successful test must come first. ApplyEffect then retargets a running morph or starts a new one,
 * and both ways end in the same rule report.
 */
#include "game/proofs/definitions/ComboDefinitionTrapezeFromMacaron.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementLineBase.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/ElementMacaronManager.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/shapes/ElementShapeQuadBase.h"
#include "game/elements/shapes/ElementShapeQuadTrapeze.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboDefinitionBank.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/definitions/MarkerProof.h"
#include "game/proofs/effects/goals/ActionMorphingShape.h"

namespace Mirabon::Zovudedu::Core::Proofs {

using namespace MarkerProof;
using Elements::ElementShapeQuadTrapeze;
using LengthProof::IsExactly;

namespace {

bool LiesOnASide(const Elements::ElementMacaron& marker, const Elements::ElementShapeBase& shape)
{
    // Sides that are not an ElementLineBase are skipped, and a shape without sides answers false.
    for (const auto& side : shape.GetListSegment()) {
        const auto line = std::dynamic_pointer_cast<Elements::ElementLineBase>(side);
        if (line && Elements::ElementMacaronManager::MacOwnToLine(marker, *line)) {
            return true;
        }
    }
    return false;
}

} // namespace

ComboDefinitionBase::CbState ComboDefinitionTrapezeFromMacaron::TestInput(Nodes& nodes)
{
    points.clear();
    return ArePara(nodes) ? CbState::Finished : CbState::NotValid;
}

bool ComboDefinitionTrapezeFromMacaron::ArePara(const Nodes& nodes)
{
    // Cleared before any early return, so a failed test leaves no corners of an earlier
    // quadrilateral for ApplyEffect.
    points.clear();
    auto* combo = ComboManager::instance;
    const auto quad = std::dynamic_pointer_cast<Elements::ElementShapeQuadBase>(LengthProof::ContextShape());
    // The order matters: a non-null quad means ContextShape has already found a context manager,
    // so it can be dereferenced here. The context must hold this one element alone, and a
    // quadrilateral that is already a trapezium has nothing left to prove.
    if (nodes.size() < 2 || !quad || combo == nullptr || combo->contextManager->currentContextElements.size() != 1 ||
        quad->IsExactly<ElementShapeQuadTrapeze>()) {
        return false;
    }
    const auto markers = LastMarkers(nodes, 2);
    if (markers.size() != 2 || !LiesOnASide(*markers[0], *quad) || !LiesOnASide(*markers[1], *quad) ||
        !LengthProof::SameColor(markers[0], markers[1])) {
        return false;
    }
    const auto r = Carrier(*markers[0]);
    const auto s = Carrier(*markers[1]);
    const auto corners = quad->GetPntShape().value_or(std::vector<Vector2>{});
    if (!r || !s || corners.size() != 4) {
        return false;
    }
    // Sides 0 and 2 form one opposite pair, sides 1 and 3 the other. Both markers must agree with
    // the same pair: one along side 0 and the other along side 1 prove nothing.
    const auto sides = SideCarriers(corners);
    if (!BothParallelTo(r, s, sides[0], sides[2]) && !BothParallelTo(r, s, sides[1], sides[3])) {
        return false;
    }
    points = CornerPoints(corners);
    return points.size() == 4;
}

void ComboDefinitionTrapezeFromMacaron::ApplyEffect(Nodes& tapped)
{
    // A context change empties the input's list: work on a copy.
    const Nodes nodes = tapped;
    auto* graph = Levels::LevelController::GetGraphMgr();
    const auto markers = LastMarkers(nodes, 2);
    if (points.size() != 4 || graph == nullptr || markers.size() != 2) {
        return;
    }
    const auto target = std::static_pointer_cast<ElementShapeQuadTrapeze>(
        LengthProof::MakeShape("ElementShapeQuadTrapeze", Positions(points)));
    if (!target) {
        return;
    }
    // The lookup accepts a shape of another class, since the one on the board is not a trapezium
    // yet.
    const auto found = graph->FindIfEltAlreadyExistAndGetElt(target, false);
    target->SetCreatingMacaron(*markers[0]);
    if (!found) {
        return;
    }
    const auto source = std::static_pointer_cast<Elements::ElementShapeBase>(found);
    if (const auto running = ComboDefinitionBank::CreateNewMorphAction(target)) {
        const auto& to = running->m_ShapeTo;
        const bool same = to && to->GetClassName() == target->GetClassName() &&
                          Elements::ElementFunction::IsSameArea(to->GetPntShape().value_or(std::vector<Vector2>{}),
                                                                target->GetPntShape().value_or(std::vector<Vector2>{}));
        // A trapezium says less than a parallelogram, so a morph heading to a rectangle, for
        // example, is not turned back. One that already reaches this trapezium, or started from
        // one, is left alone too.
        if (!to || same || IsParallelogramKind(to) || IsExactly(running->m_ShapeFrom, "ElementShapeQuadTrapeze")) {
            return;
        }
        running->EndGoalIfNecessary();
        running->ChangeShapeToTex(target);
    } else {
        if (IsParallelogramKind(source) || !AngleProof::ContextFits(*this, source)) {
            return;
        }
        source->m_DrawCharacter = false;
        target->m_DrawCharacter = false;
        Highlight(markers);
        auto morph = std::make_shared<Actions::ActionMorphingShape>(source, target, Tint(*markers[0], 1.0f));
        ComboDefinitionBank::triangleShapeActions.push_back(morph);
        AngleProof::ToMainTimeline(morph);
    }
    // The early returns above keep an unchanged proof from being reported a second time.
    LengthProof::NotifyRule("Trapez_Macaron", nodes, 2, target);
    AngleProof::ValidateRuleWhenPlaying("Trapez_Macaron", target);
}

} // namespace Mirabon::Zovudedu::Core::Proofs

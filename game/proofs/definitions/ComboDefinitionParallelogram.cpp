/*
 * Turns a plain quadrilateral into a parallelogram from four direction markers taken as two pairs.
 * ArePara reads the markers, intersects their carrier lines and leaves the four corners in points.
 * ApplyEffect builds the target from those corners without testing again, so a successful test
 * must come first. It then finds the stored shape on the same corners and either starts a morph or
 * redirects the running one.
 */
#include "game/proofs/definitions/ComboDefinitionParallelogram.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboDefinitionBank.h"
#include "game/proofs/definitions/MarkerProof.h"
#include "game/proofs/effects/goals/ActionMorphingShape.h"

namespace Mirabon::Zovudedu::Core::Proofs {

using namespace MarkerProof;
using LengthProof::IsExactly;

ComboDefinitionBase::CbState ComboDefinitionParallelogram::TestInput(Nodes& nodes)
{
    points.clear();
    return ArePara(nodes) ? CbState::Finished : CbState::NotValid;
}

bool ComboDefinitionParallelogram::ArePara(const Nodes& nodes)
{
    points.clear();
    const auto markers = LastMarkers(nodes, 4);
    auto* graph = Levels::LevelController::GetGraphMgr();
    if (markers.size() != 4 || graph == nullptr) {
        return false;
    }
    // Markers 0 and 1 form one pair and 2 and 3 the other, so the order of the taps matters:
    // colours red, blue, red, blue would fail. The two pairs are not compared with each other.
    if (!LengthProof::SameColor(markers[0], markers[1]) || !LengthProof::SameColor(markers[2], markers[3])) {
        return false;
    }
    std::array<CargoPtr, 4> c{};
    for (std::size_t i = 0; i < 4; ++i) {
        c[i] = Carrier(*markers[i]);
        if (!c[i]) {
            return false;
        }
    }
    // Around the quadrilateral the two pairs enclose.
    for (const auto& [a, b] : {std::pair{0, 3}, std::pair{0, 2}, std::pair{1, 2}, std::pair{1, 3}}) {
        const auto common = graph->GetLPointFromCargo(std::vector<CargoPtr>{c[a], c[b]});
        points.insert(points.end(), common.begin(), common.end());
    }
    // A crossing with no point leaves fewer than four corners. Emptying the list then keeps
    // ApplyEffect from using a partial outline.
    if (points.size() != 4) {
        points.clear();
        return false;
    }
    return true;
}

void ComboDefinitionParallelogram::ApplyEffect(Nodes& tapped)
{
    // A context change empties the input's list: work on a copy.
    const Nodes nodes = tapped;
    auto* graph = Levels::LevelController::GetGraphMgr();
    if (points.size() != 4 || graph == nullptr) {
        return;
    }
    // The target is also the search key for the stored shape on these corners.
    const auto target = LengthProof::MakeShape("ElementShapeQuadParallelogram", Positions(points));
    if (!target) {
        return;
    }
    const auto found = graph->FindIfEltAlreadyExistAndGetElt(target, false);
    // A rhombus or a rectangle is a parallelogram already: turning it into one
    // would lose what was proved.
    if (!found || !IsExactly(found, "ElementShapeQuadBase")) {
        return;
    }
    const auto source = std::static_pointer_cast<Elements::ElementShapeBase>(found);
    if (!AngleProof::ContextFits(*this, source) || MorphAlreadyParallelogram(target)) {
        return;
    }
    source->m_DrawCharacter = false;
    target->m_DrawCharacter = false;
    const auto markers = LastMarkers(nodes, 4);
    Highlight(markers);
    // A morph already running for this target is ended early if necessary and redirected, so that
    // no second one is queued beside it.
    if (const auto running = ComboDefinitionBank::CreateNewMorphAction(target)) {
        running->EndGoalIfNecessary();
        running->ChangeShapeToTex(target);
    } else {
        AngleProof::ToMainTimeline(std::make_shared<Actions::ActionMorphingShape>(source, target));
    }
    LengthProof::NotifyRule("Parallelogramme_Macaron", nodes, 4, target);
}

} // namespace Mirabon::Zovudedu::Core::Proofs

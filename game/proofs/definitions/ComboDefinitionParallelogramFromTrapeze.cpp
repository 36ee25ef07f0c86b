/*
 * Turns a trapezium into a parallelogram when two markers of one colour show that its other pair
 * of sides is parallel too. ArePara starts from the selected context shape, rules out markers
 * along the sides already known parallel, checks where the markers lie and stores the corners in
 * points. ApplyEffect relies on those corners, looks the trapezium up again through the new target
 * and starts or upgrades the morph.
 */
#include "game/proofs/definitions/ComboDefinitionParallelogramFromTrapeze.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/shapes/ElementShapeQuadTrapeze.h"
#include "game/foundation/utilities/EqualityUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/definitions/MarkerProof.h"

namespace Mirabon::Zovudedu::Core::Proofs {

using namespace MarkerProof;
using Elements::ElementShapeQuadTrapeze;

namespace {

// Returns a unit vector, so (3,4) and (0,0) give (0.6,0.8). Ends closer than about 1e-5 give zero
// instead of a division by almost nothing.
Vector2 SideDirection(Vector2 first, Vector2 second)
{
    const Vector2 d = first - second;
    return d.magnitude() > 1e-5f ? d / d.magnitude() : Vector2::zero();
}

// The index of the first side the marker lies on, trying S01, S23, S12, S30; -1
// on none.
int FirstSide(const Elements::ElementMacaron& marker, const std::array<CargoPtr, 4>& sides)
{
    // The order decides for a marker that lies on several sides, as at a corner: one on both S01
    // and S12 counts as S01.
    for (const int i : {0, 2, 1, 3}) {
        if (LiesOn(marker, sides[static_cast<std::size_t>(i)])) {
            return i;
        }
    }
    return -1;
}

} // namespace

ComboDefinitionBase::CbState ComboDefinitionParallelogramFromTrapeze::TestInput(Nodes& nodes)
{
    points.clear();
    return ArePara(nodes) ? CbState::Finished : CbState::NotValid;
}

bool ComboDefinitionParallelogramFromTrapeze::ArePara(const Nodes& nodes)
{
    points.clear();
    auto* graph = Levels::LevelController::GetGraphMgr();
    const auto context = LengthProof::ContextShape();
    if (nodes.size() < 2 || graph == nullptr || !context) {
        return false;
    }
    // The context is looked up in the graph, and only a stored shape that is exactly a trapezium
    // goes on; any other class becomes null and fails the check below.
    const auto found = graph->FindIfEltAlreadyExistAndGetElt(context, false);
    const auto trapeze = found && found->IsExactly<ElementShapeQuadTrapeze>()
                             ? std::static_pointer_cast<ElementShapeQuadTrapeze>(found)
                             : nullptr;
    const auto markers = LastMarkers(nodes, 2);
    if (!trapeze || markers.size() != 2 || !LengthProof::SameColor(markers[0], markers[1])) {
        return false;
    }
    const auto cL = Carrier(*markers[0]);
    const auto cN = Carrier(*markers[1]);
    if (!cL || !cN) {
        return false;
    }
    // Markers along the sides already known parallel prove nothing new. In a
    // convex trapezium those sides run opposite ways round it, so the two
    // directions cover both senses of the carriers along them.
    Vector2 a, b;
    // Both calls fill the same a and b, so the first direction has to be worked out before the
    // second call overwrites them.
    trapeze->GetFirstParallel(a, b);
    const Vector2 first = SideDirection(a, b);
    trapeze->GetSecondParallel(a, b);
    const Vector2 second = SideDirection(a, b);
    for (const auto& carrier : {cL, cN}) {
        for (const Vector2 side : {first, second}) {
            if (Utilities::EqualityUtility::AreSameDirection(carrier->GetDirection(), side, 0.001f)) {
                return false;
            }
        }
    }
    // A shape without corners yields an empty list, which the size check then rejects.
    const auto corners = trapeze->GetPntShape().value_or(std::vector<Vector2>{});
    if (corners.size() != 4) {
        return false;
    }
    const auto sides = SideCarriers(corners);
    const int last = FirstSide(*markers[0], sides);
    const int other = FirstSide(*markers[1], sides);
    const auto firstPair = [](int i) { return i == 0 || i == 1; };
    const auto secondPair = [](int i) { return i == 2 || i == 3; };
    // One marker must lie on S01 or S12 and the other on S23 or S30. Sides 0 and 2 pass and sides
    // 0 and 1 fail. Neighbours such as 0 and 3 also pass here, so the parallel test below is still
    // needed.
    if (last < 0 || other < 0 || !((firstPair(last) && secondPair(other)) || (secondPair(last) && firstPair(other)))) {
        return false;
    }
    // Both carriers must be parallel to two opposite sides, either S01 and S23 or S12 and S30.
    if (!BothParallelTo(cL, cN, sides[0], sides[2]) && !BothParallelTo(cL, cN, sides[1], sides[3])) {
        return false;
    }
    points = CornerPoints(corners);
    // The list may hold fewer than four points when this returns false; ApplyEffect checks the
    // size again before using it.
    return points.size() == 4;
}

void ComboDefinitionParallelogramFromTrapeze::ApplyEffect(Nodes& tapped)
{
    // A context change empties the input's list: work on a copy.
    const Nodes nodes = tapped;
    auto* graph = Levels::LevelController::GetGraphMgr();
    if (points.size() != 4 || graph == nullptr) {
        return;
    }
    const auto target = LengthProof::MakeShape("ElementShapeQuadParallelogram", Positions(points));
    if (!target) {
        return;
    }
    const auto found = graph->FindIfEltAlreadyExistAndGetElt(target, false);
    // The source is found by its corners, not taken from the context, so its class is checked
    // again and ContextFits then compares it with the context.
    if (!found || !found->IsExactly<ElementShapeQuadTrapeze>()) {
        return;
    }
    const auto source = std::static_pointer_cast<Elements::ElementShapeBase>(found);
    if (!AngleProof::ContextFits(*this, source) || MorphAlreadyParallelogram(target)) {
        return;
    }
    source->m_DrawCharacter = false;
    target->m_DrawCharacter = false;
    // The highlight comes before the morph is tried, so the markers light up even when the morph
    // is refused.
    Highlight(LastMarkers(nodes, 2));
    if (!LengthProof::StartOrUpgradeMorph(source, target, nodes)) {
        return;
    }
    // The rule name is the one the four-marker proof reports, but here only the last two nodes
    // count as its proof.
    LengthProof::NotifyRule("Parallelogramme_Macaron", nodes, 2, target);
}

} // namespace Mirabon::Zovudedu::Core::Proofs

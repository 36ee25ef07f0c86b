/*
 * Turns a rectangle into a square once the last four tapped lengths are the four equal,
 * same-coloured sides of the context shape. TestInput only judges the taps. ApplyEffect judges
 * them again, finds the rectangle on the board, and starts or retargets the morph before it gives
 * any feedback.
 */
#include "game/proofs/definitions/ComboDefinitionSquareFromLength.h"

#include "game/elements/shapes/ElementShapeBase.h"
#include "game/proofs/definitions/LengthProof.h"

namespace Mirabon::Zovudedu::Core::Proofs {

using namespace LengthProof;

bool ComboDefinitionSquareFromLength::ListContainPnt(const std::vector<Vector2>& points, Vector2 p)
{
    return LengthProof::ListContainPnt(points, p);
}

ComboDefinitionBase::CbState ComboDefinitionSquareFromLength::TestInput(Nodes& nodes)
{
    return IsASquare(nodes) ? CbState::Finished : CbState::NotValid;
}

bool ComboDefinitionSquareFromLength::IsASquare(const Nodes& nodes) const
{
    return FourEqualBorderLengths(nodes);
}

void ComboDefinitionSquareFromLength::ApplyEffect(Nodes& tapped)
{
    // A context change empties the input's list: work on a copy.
    const Nodes nodes = tapped;
    constexpr std::size_t k = 4;
    if (nodes.size() < k || !IsASquare(LastNodesReversed(nodes, k))) {
        return;
    }
    // The source must be exactly a rectangle, because four equal sides alone would also fit a
    // rhombus.
    const auto quads = FindQuadToMorph(GatherCorners(nodes, k), "ElementShapeQuadSquare", "ElementShapeQuadRect", true,
                                       {"ElementShapeQuadRect"});
    if (!quads || !ContextFits(*this, quads->source)) {
        return;
    }
    const auto& [source, target] = *quads;
    // False means that this same square is already under way, so the feedback below is not
    // repeated.
    if (!StartOrUpgradeMorph(source, target, nodes)) {
        return;
    }
    RestartSelections(nodes, k);
    ThunderOverTarget(*target);
    NotifyRule("Square_Length", nodes, k, target);
}

} // namespace Mirabon::Zovudedu::Core::Proofs

/*
 * Turns a quadrilateral into a diamond when the last four taps pass the equal-border-length test.
 * TestInput only reports the verdict; ApplyEffect repeats the test on its own copy of the taps,
 * looks up the source and target shapes, starts the morph and then announces the rule. No state is
 * kept between the two calls.
 */
#include "game/proofs/definitions/ComboDefinitionDiamondFromLength.h"

#include "game/elements/shapes/ElementShapeBase.h"
#include "game/proofs/definitions/LengthProof.h"

namespace Mirabon::Zovudedu::Core::Proofs {

using namespace LengthProof;

bool ComboDefinitionDiamondFromLength::ListContainPnt(const std::vector<Vector2>& points, Vector2 p)
{
    return LengthProof::ListContainPnt(points, p);
}

ComboDefinitionBase::CbState ComboDefinitionDiamondFromLength::TestInput(Nodes& nodes)
{
    return IsLosange(nodes) ? CbState::Finished : CbState::NotValid;
}

bool ComboDefinitionDiamondFromLength::IsLosange(const Nodes& nodes) const
{
    return FourEqualBorderLengths(nodes);
}

void ComboDefinitionDiamondFromLength::ApplyEffect(Nodes& tapped)
{
    // A context change empties the input's list: work on a copy.
    const Nodes nodes = tapped;
    constexpr std::size_t k = 4;
    // The size test comes first, so the last four nodes are taken only from a list that has them.
    if (nodes.size() < k || !IsLosange(LastNodesReversed(nodes, k))) {
        return;
    }
    const auto quads =
        FindQuadToMorph(GatherCorners(nodes, k), "ElementShapeQuadDiamond", "ElementShapeQuadBase", false,
                        {"ElementShapeQuadBase", "ElementShapeQuadTrapeze", "ElementShapeQuadParallelogram"});
    if (!quads || !ContextFits(*this, quads->source)) {
        return;
    }
    const auto& [source, target] = *quads;
    source->m_DrawCharacter = false;
    // A refused morph ends the proof here: no selection restarts, no lightning is thrown and no
    // rule is reported.
    if (!StartOrUpgradeMorph(source, target, nodes)) {
        return;
    }
    RestartSelections(nodes, k);
    ThunderOverTarget(*target);
    NotifyRule("Diam_Length", nodes, k, target);
}

} // namespace Mirabon::Zovudedu::Core::Proofs

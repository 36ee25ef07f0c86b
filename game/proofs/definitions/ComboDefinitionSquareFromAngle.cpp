/*
 * Turns a diamond into a square when the last four taps are right angles that pass the shared
 * test. The angles alone would only prove a rectangle; the equal sides come from the source having
 * to be a diamond, which is settled in ApplyEffect and not in TestInput.
 */
#include "game/proofs/definitions/ComboDefinitionSquareFromAngle.h"

#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/proofs/definitions/AngleProof.h"
#include "game/proofs/effects/highlights/ActionHightLightLengthOrAngle.h"

namespace Mirabon::Zovudedu::Core::Proofs {

using namespace AngleProof;

ComboDefinitionBase::CbState ComboDefinitionSquareFromAngle::TestInput(Nodes& nodes)
{
    return IsASquare(nodes) ? CbState::Finished : CbState::NotValid;
}

bool ComboDefinitionSquareFromAngle::IsASquare(const Nodes& nodes) const
{
    // The rectangle proof uses the same test, so the same four taps can answer Finished in both;
    // the shape found on the vertices tells them apart.
    return FourRightAngles(nodes);
}

void ComboDefinitionSquareFromAngle::ApplyEffect(Nodes& tapped)
{
    // A context change empties the input's list: work on a copy.
    const Nodes nodes = tapped;
    constexpr std::size_t k = 4;
    if (nodes.size() < k || !IsASquare(LengthProof::LastNodesReversed(nodes, k))) {
        return;
    }
    // The diamond is the only source class named here, whereas the rectangle proof names the plain
    // quadrilateral, the parallelogram and the trapezium.
    const auto quads = LengthProof::FindQuadToMorph(Vertices(nodes, k), "ElementShapeQuadSquare",
                                                    "ElementShapeQuadDiamond", true, {"ElementShapeQuadDiamond"});
    if (!quads || !ContextFits(*this, quads->source)) {
        return;
    }
    const auto& [source, target] = *quads;
    source->m_DrawCharacter = false;
    for (const auto& angle : LastAngles(nodes, k)) {
        ToMainTimeline(std::make_shared<Actions::ActionHightLightLengthOrAngle>(angle, 1.0f));
    }
    if (!LengthProof::StartOrUpgradeMorph(source, target, nodes)) {
        return;
    }
    ThunderOverShape(*target);
    LengthProof::NotifyRule("Square_Angle", nodes, k, target);
}

} // namespace Mirabon::Zovudedu::Core::Proofs

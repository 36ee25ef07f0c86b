/*
 * Turns a quadrilateral into a rectangle when the last four taps are right angles that pass the
 * shared test. TestInput looks only at the angles; ApplyEffect tests them again, takes their
 * vertices as corners and then decides whether a suitable shape stands there.
 */
#include "game/proofs/definitions/ComboDefinitionRectangleFromAngle.h"

#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/proofs/definitions/AngleProof.h"
#include "game/proofs/effects/highlights/ActionHightLightLengthOrAngle.h"

namespace Mirabon::Zovudedu::Core::Proofs {

using namespace AngleProof;

ComboDefinitionBase::CbState ComboDefinitionRectangleFromAngle::TestInput(Nodes& nodes)
{
    // Finished speaks for the angles alone: ApplyEffect can still stop when no quadrilateral is
    // found or the context does not fit.
    return IsArectangle(nodes) ? CbState::Finished : CbState::NotValid;
}

bool ComboDefinitionRectangleFromAngle::IsArectangle(const Nodes& nodes) const
{
    return FourRightAngles(nodes);
}

void ComboDefinitionRectangleFromAngle::ApplyEffect(Nodes& tapped)
{
    // A context change empties the input's list: work on a copy.
    const Nodes nodes = tapped;
    constexpr std::size_t k = 4;
    if (nodes.size() < k || !IsArectangle(LengthProof::LastNodesReversed(nodes, k))) {
        return;
    }
    const auto quads = LengthProof::FindQuadToMorph(
        Vertices(nodes, k), "ElementShapeQuadRect", "ElementShapeQuadBase", false,
        {"ElementShapeQuadBase", "ElementShapeQuadParallelogram", "ElementShapeQuadTrapeze"});
    if (!quads || !ContextFits(*this, quads->source)) {
        return;
    }
    const auto& [source, target] = *quads;
    source->m_DrawCharacter = false;
    // The highlights are queued before the morph is tried, so the angles light up even if it is
    // refused; the lightning and the rule wait for its success.
    for (const auto& angle : LastAngles(nodes, k)) {
        ToMainTimeline(std::make_shared<Actions::ActionHightLightLengthOrAngle>(angle, 1.0f));
    }
    if (!LengthProof::StartOrUpgradeMorph(source, target, nodes)) {
        return;
    }
    ThunderOverShape(*target);
    LengthProof::NotifyRule("Rectangle_Angle", nodes, k, target);
}

} // namespace Mirabon::Zovudedu::Core::Proofs

#include "game/proofs/definitions/ComboDefinitionRectangleFromAngle.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/levels/LevelController.h"
#include "game/proofs/definitions/AngleProof.h"
#include "game/proofs/effects/ActionHightLightLengthOrAngle.h"

namespace Mirabon::Zovudedu::Core::Proofs {

using namespace AngleProof;
using LengthProof::IsExactly;

ComboDefinitionBase::CbState ComboDefinitionRectangleFromAngle::TestInput(Nodes& nodes)
{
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
    const auto vertices = Vertices(nodes, k);
    auto* graph = Levels::LevelController::GetGraphMgr();
    if (vertices.size() < 4 || graph == nullptr) {
        return;
    }
    const std::vector<Vector2> four(vertices.begin(), vertices.begin() + 4);
    const auto target = LengthProof::MakeShape("ElementShapeQuadRect", four);
    const auto probe = LengthProof::MakeShape("ElementShapeQuadBase", four);
    if (!target || !probe) {
        return;
    }
    target->m_DrawCharacter = false;
    probe->m_DrawCharacter = false;
    const auto found = graph->FindIfEltAlreadyExistAndGetElt(probe, false);
    if (!found || !(IsExactly(found, "ElementShapeQuadBase") || IsExactly(found, "ElementShapeQuadParallelogram") ||
                    IsExactly(found, "ElementShapeQuadTrapeze"))) {
        return;
    }
    const auto source = std::static_pointer_cast<Elements::ElementShapeBase>(found);
    if (!ContextFits(*this, source)) {
        return;
    }
    source->m_DrawCharacter = false;
    for (const auto& angle : LastAngles(nodes, k)) {
        ToMainTimeline(std::make_shared<Actions::ActionHightLightLengthOrAngle>(angle, 1.0f));
    }
    LengthProof::StartOrUpgradeMorph(source, target, nodes);
    ThunderOverShape(*target);
    LengthProof::NotifyRule("Rectangle_Angle", nodes, k, target);
}

} // namespace Mirabon::Zovudedu::Core::Proofs

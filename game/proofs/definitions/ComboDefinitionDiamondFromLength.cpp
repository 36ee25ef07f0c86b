#include "game/proofs/definitions/ComboDefinitionDiamondFromLength.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/levels/LevelController.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboManager.h"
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
    if (nodes.size() < k || !IsLosange(LastNodesReversed(nodes, k))) {
        return;
    }
    const auto corners = GatherCorners(nodes, k);
    auto* graph = Levels::LevelController::GetGraphMgr();
    if (corners.size() < 4 || graph == nullptr) {
        return;
    }
    const std::vector<Vector2> four(corners.begin(), corners.begin() + 4);
    const auto target = MakeShape("ElementShapeQuadDiamond", four);
    const auto probe = MakeShape("ElementShapeQuadBase", four);
    if (!target || !probe) {
        return;
    }
    target->m_DrawCharacter = false;
    probe->m_DrawCharacter = false;
    const auto found = graph->FindIfEltAlreadyExistAndGetElt(probe, false);
    if (!found || !(IsExactly(found, "ElementShapeQuadBase") || IsExactly(found, "ElementShapeQuadTrapeze") ||
                    IsExactly(found, "ElementShapeQuadParallelogram"))) {
        return;
    }
    const auto source = std::static_pointer_cast<Elements::ElementShapeBase>(found);
    m_ShapeBase = source;
    auto* combo = ComboManager::instance;
    if (combo == nullptr || !combo->contextManager || !combo->contextManager->ContextFitWithCombo(*this)) {
        return;
    }
    source->m_DrawCharacter = false;
    StartOrUpgradeMorph(source, target, nodes);
    RestartSelections(nodes, k);
    ThunderOverTarget(*target);
    NotifyRule("Diam_Length", nodes, k, target);
}

} // namespace Mirabon::Zovudedu::Core::Proofs

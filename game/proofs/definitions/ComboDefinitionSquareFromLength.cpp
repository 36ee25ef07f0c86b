#include "game/proofs/definitions/ComboDefinitionSquareFromLength.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/levels/LevelController.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboManager.h"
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
    const auto corners = GatherCorners(nodes, k);
    auto* graph = Levels::LevelController::GetGraphMgr();
    if (corners.size() < 4 || graph == nullptr) {
        return;
    }
    const std::vector<Vector2> four(corners.begin(), corners.begin() + 4);
    const auto target = MakeShape("ElementShapeQuadSquare", four);
    const auto probe = MakeShape("ElementShapeQuadRect", four);
    if (!target || !probe) {
        return;
    }
    target->m_DrawCharacter = false;
    probe->m_DrawCharacter = false;
    const auto found = graph->FindIfEltAlreadyExistAndGetElt(probe, true);
    if (!found || !IsExactly(found, "ElementShapeQuadRect")) {
        return;
    }
    const auto source = std::static_pointer_cast<Elements::ElementShapeBase>(found);
    m_ShapeBase = source;
    auto* combo = ComboManager::instance;
    if (combo == nullptr || !combo->contextManager || !combo->contextManager->ContextFitWithCombo(*this)) {
        return;
    }
    StartOrUpgradeMorph(source, target, nodes);
    RestartSelections(nodes, k);
    ThunderOverTarget(*target);
    NotifyRule("Square_Length", nodes, k, target);
}

} // namespace Mirabon::Zovudedu::Core::Proofs

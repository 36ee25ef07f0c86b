#include "game/proofs/definitions/ComboDefinitionDiamondFromLength.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/levels/LevelController.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/definitions/LengthProof.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Core::Proofs {

using namespace LengthProof;
using Elements::ElementLength;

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
    if (nodes.size() < 4) {
        return false;
    }
    // Last tap first.
    const auto e = LastElements(nodes, 4);
    for (std::size_t i = 0; i < 4; ++i) {
        if (!IsLength(e[i])) {
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (e[i]->m_ID == e[j]->m_ID) {
                return false;
            }
        }
    }
    auto length = [&e](std::size_t i) { return static_cast<const ElementLength&>(*e[i]).GetLength(); };
    if (!(std::fabs(length(0) - length(1)) < 0.5f && std::fabs(length(2) - length(3)) < 0.5f &&
          std::fabs(length(3) - length(0)) < 0.5f)) {
        return false;
    }
    if (!SameColor(e[0], e[1]) || !SameColor(e[2], e[3]) || !SameColor(e[0], e[3])) {
        return false;
    }
    const auto shape = ContextShape();
    if (!shape) {
        return false;
    }
    const auto border = shape->GetListLengthOnBorder();
    if (border.size() != 4) {
        return false;
    }
    for (const auto& tapped : e) {
        if (std::find(border.begin(), border.end(), tapped) == border.end()) {
            return false;
        }
    }
    return true;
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

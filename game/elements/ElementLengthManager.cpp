#include "game/elements/ElementLengthManager.h"

#include "game/elements/ElementFunction.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/shapes/ElementShapeBase.h"
#include "game/levels/LevelController.h"
#include "game/proofs/effects/ActionThunder.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/proofs/ComboManager.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Core::Elements {

bool ElementLengthManager::AddElement(const std::shared_ptr<ElementLength>& length, bool)
{
    if (!length || std::find(m_LEltLength.begin(), m_LEltLength.end(), length) != m_LEltLength.end()) {
        return false;
    }
    m_LEltLength.push_back(length);
    if (auto* combo = Proofs::ComboManager::instance; combo != nullptr && combo->contextManager) {
        combo->contextManager->RefreshFiltre();
    }
    return true;
}

std::shared_ptr<ElementLength> ElementLengthManager::FindSegmentLength(Vector2 P1, Vector2 P2) const
{
    for (const auto& length : m_LEltLength) {
        if (ElementFunction::AreTwoVectorAtSamePlace(length->m_P1, length->m_P2, P1, P2)) {
            return length;
        }
    }
    return nullptr;
}

std::shared_ptr<ElementLength> ElementLengthManager::FindSegmentLength(const ElementLineSegment& segment) const
{
    return FindSegmentLength(segment.m_P1, segment.m_P2);
}

bool ElementLengthManager::RemoveElement(const ElementLength& length)
{
    const auto found = FindSegmentLength(length.m_P1, length.m_P2);
    if (!found) {
        return false;
    }
    m_LEltLength.erase(std::find(m_LEltLength.begin(), m_LEltLength.end(), found));
    return true;
}

std::vector<std::shared_ptr<ElementBase>> ElementLengthManager::GetLEltFromPos(Vector2 pos, float distance,
                                                                               AcceptSnap mode,
                                                                               const std::vector<std::string>& names) const
{
    std::vector<std::shared_ptr<ElementBase>> found;
    if (!names.empty() && std::find(names.begin(), names.end(), "ElementLength") == names.end()) {
        return found;
    }
    for (const auto& length : m_LEltLength) {
        // Only NoTarget filters: OnlyTarget keeps every length, as All does.
        if (mode == AcceptSnap::NoTarget && length->IsTarget()) {
            continue;
        }
        if (Vector2::Distance(length->Snap(pos), pos) < distance) {
            found.push_back(length);
        }
    }
    return found;
}

void ElementLengthManager::Draw()
{
    for (const auto& length : m_LEltLength) {
        length->Draw();
    }
}

bool ElementLengthManager::CreateLengthOnShape(const ElementShapeBase& shape)
{
    auto* graph = Levels::LevelController::GetGraphMgr();
    if (graph == nullptr) {
        return false;
    }
    std::vector<std::shared_ptr<ElementLength>> found;
    std::vector<std::shared_ptr<ElementLength>> created;
    graph->FindAndCreateSnakesOnShape(shape, found, created, ElementBase::State::Contextible);
    if (found.empty()) {
        return false;
    }
    const int group = found.front()->m_GroupID;
    for (const auto& length : created) {
        graph->AddElt(length, 0, {}, true, true);
    }
    ElementLength::ColorSnakes(found, group);
    ElementLength::ColorSnakes(created, group);
    return true;
}

std::shared_ptr<Actions::ActionBase> ElementLengthManager::GetThunderEffect(const ElementShapeBase& shape,
                                                                            const ElementLength& length)
{
    return std::make_shared<Actions::ActionThunder>(shape.m_RctFace.center(), length.GetMidPos(), -1.0f);
}

} // namespace Mirabon::Zovudedu::Core::Elements

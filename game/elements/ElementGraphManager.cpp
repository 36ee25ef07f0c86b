#include "game/elements/ElementGraphManager.h"

#include "game/elements/cargo/ElementCargoBase.h"
#include "game/elements/kinds/ElementPoint.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <set>

namespace Mirabon::Zovudedu::Core::Elements {

using Platform::Core::Vector2;

Vector2 ElementGraphManager::AffinePnt(Vector2 position) const
{
    float best = 3000.0f;
    Vector2 result = position;
    for (const auto& elt : m_LElt) {
        if (elt && elt->IsExactly<ElementPoint>()) {
            const auto& pnt = static_cast<const ElementPoint&>(*elt);
            const float d = Vector2::Distance(pnt.m_Pos, position);
            if (d < best) {
                best = d;
                result = pnt.m_Pos;
            }
        }
    }
    return best < 0.1f ? result : position;
}

std::shared_ptr<ElementPoint> ElementGraphManager::GetPoint(Vector2 position) const
{
    const Vector2 v = AffinePnt(position);
    for (const auto& elt : m_LElt) {
        if (elt && elt->IsExactly<ElementPoint>()) {
            auto pnt = std::static_pointer_cast<ElementPoint>(elt);
            if ((pnt->m_Pos - v).sqrMagnitude() < 1e-10f) {
                return pnt;
            }
        }
    }
    return nullptr;
}

int ElementGraphManager::GetAvailableGroup() const
{
    std::set<int> used;
    for (const auto& elt : m_LElt) {
        if (!elt) {
            continue;
        }
        if (const auto* cargo = dynamic_cast<const ElementCargoBase*>(elt.get())) {
            for (const auto& piece : cargo->GetLExistingSubElt()) {
                used.insert(piece->m_GroupID);
            }
        } else {
            used.insert(elt->m_GroupID);
        }
    }
    const int start = Platform::Core::Random::Range(0, 10);
    for (int i = 0; i < MaxGroup / 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            const int candidate = i * 10 + (start + j) % 10;
            if (used.count(candidate) == 0) {
                return candidate;
            }
        }
    }
    Platform::Core::Log("No more Available Groups!!!!");
    return -1;
}

void ElementGraphManager::AddElt(const std::shared_ptr<ElementBase>& elt, int, bool, bool)
{
    if (elt) {
        m_LElt.push_back(elt);
    }
}

bool ElementGraphManager::RemoveElt(const std::shared_ptr<ElementBase>& elt, bool reset)
{
    if (!elt || std::erase(m_LElt, elt) == 0) {
        return false;
    }
    if (reset) {
        // Over a copy: making a skin must not pull an element from under the walk.
        const std::vector<std::shared_ptr<ElementBase>> remaining = m_LElt;
        for (const auto& e : remaining) {
            if (e) {
                e->ResetSkin();
            }
        }
    }
    return true;
}

} // namespace Mirabon::Zovudedu::Core::Elements

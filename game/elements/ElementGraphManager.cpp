#include "game/elements/ElementGraphManager.h"

#include "game/elements/kinds/ElementPoint.h"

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

} // namespace Mirabon::Zovudedu::Core::Elements

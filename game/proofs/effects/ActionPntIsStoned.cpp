/*
 * Reads the point's skin afresh at each update and draw, and holds the point only weakly, so the
 * effect ends by itself once the point is gone.
 */
#include "game/proofs/effects/ActionPntIsStoned.h"

#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinPntBase.h"

namespace Mirabon::Zovudedu::Actions {

ActionPntIsStoned::ActionPntIsStoned(const std::shared_ptr<Core::Elements::ElementPoint>& point) : m_Pnt(point) {}

bool ActionPntIsStoned::IsStoned() const
{
    const auto point = m_Pnt.lock();
    const auto skin = point ? point->GetSkinPnt() : nullptr;
    return skin && skin->m_IsStoned;
}

bool ActionPntIsStoned::Update_LL()
{
    return IsStoned();
}

bool ActionPntIsStoned::OnGUI()
{
    if (!IsStoned()) {
        return false;
    }
    // IsStoned has just found both the point and its skin, so neither is tested again.
    const auto point = m_Pnt.lock();
    point->GetSkinPnt()->Draw(point->m_Pos, {Zoom, Zoom});
    return true;
}

} // namespace Mirabon::Zovudedu::Actions

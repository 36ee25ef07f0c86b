/*
 * Sets the apex at the base's midpoint, raised along the normal by the pointer's height, so both
 * legs match.
 */
#include "game/construction/tools/polygons/RlTriangleIso.h"

#include "game/elements/ElementFunction.h"

namespace Mirabon::Zovudedu::Core::Rules {

void RlTriangleIso::ComputeTriangleTop(Vector2 reference)
{
    m_MiddlePt = Elements::ElementFunction::ComputeMiddle(m_P1, m_P2);
    m_P3 = m_MiddlePt + SideNormal(reference) * HeightOf(reference);
}

} // namespace Mirabon::Zovudedu::Core::Rules

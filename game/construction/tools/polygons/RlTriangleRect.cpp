/*
 * Raises the apex from the base end nearer the pointer, by the pointer's height.
 */
#include "game/construction/tools/polygons/RlTriangleRect.h"

#include "game/elements/ElementFunction.h"

namespace Mirabon::Zovudedu::Core::Rules {

void RlTriangleRect::ComputeTriangleTop(Vector2 reference)
{
    m_MiddlePt = Elements::ElementFunction::ComputeMiddle(m_P1, m_P2);
    // At equal distances the comparison keeps m_P1.
    const Vector2 end = Vector2::Distance(reference, m_P1) <= Vector2::Distance(reference, m_P2) ? m_P1 : m_P2;
    m_P3 = end + SideNormal(reference) * HeightOf(reference);
}

} // namespace Mirabon::Zovudedu::Core::Rules

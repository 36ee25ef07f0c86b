/*
 * Places the apex over the middle of the base; the reference decides only on which side, not how
 * high.
 */
#include "game/construction/tools/polygons/RlTriEquil.h"

#include "game/elements/ElementFunction.h"

#include <cmath>

namespace Mirabon::Zovudedu::Core::Rules {

using Elements::ElementFunction;

RlTriEquil::Vector2 RlTriEquil::SideNormal(Vector2 reference) const
{
    const Vector2 n = ElementFunction::Normalize(ElementFunction::ComputePerpendicular(m_P1, m_P2));
    // A reference exactly on the base line gives 0 and counts as the side of n, so there is always
    // a definite answer.
    return Vector2::Dot(reference - ElementFunction::ComputeMiddle(m_P1, m_P2), n) >= 0.0f ? n : n * -1.0f;
}

float RlTriEquil::HeightOf(Vector2 reference) const
{
    const Vector2 n = ElementFunction::Normalize(ElementFunction::ComputePerpendicular(m_P1, m_P2));
    return std::fabs(Vector2::Dot(reference - ElementFunction::ComputeMiddle(m_P1, m_P2), n));
}

void RlTriEquil::ComputeTriangleTop(Vector2 reference)
{
    m_MiddlePt = ElementFunction::ComputeMiddle(m_P1, m_P2);
    const float base = Vector2::Distance(m_P1, m_P2);
    const float half = Vector2::Distance(m_MiddlePt, m_P1);
    // The height comes from Pythagoras, with a full side as the long edge and half the base as the
    // short one. For (0,0)-(4,0) it is sqrt(16 - 4), about 3.46, so a pointer above gives
    // (2,3.46).
    m_P3 = m_MiddlePt + SideNormal(reference) * std::sqrt(base * base - half * half);
}

} // namespace Mirabon::Zovudedu::Core::Rules

/*
 * Takes the reference as P3 and shifts P1 by the step from P2 to P3: (0,0), (4,0) and (5,3) give
 * P4 at (1,3).
 */
#include "game/construction/tools/polygons/RlQuadPara.h"

namespace Mirabon::Zovudedu::Core::Rules {

void RlQuadPara::ComputeTop(Vector2 reference)
{
    m_P3 = reference;
    m_P4 = m_P1 + (reference - m_P2);
}

} // namespace Mirabon::Zovudedu::Core::Rules

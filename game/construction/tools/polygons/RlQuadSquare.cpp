/*
 * Passes the length of P1P2 as the height: (0,0) and (3,4) give 5, however far away the pointer
 * is.
 */
#include "game/construction/tools/polygons/RlQuadSquare.h"

namespace Mirabon::Zovudedu::Core::Rules {

void RlQuadSquare::ComputeTop(Vector2 reference)
{
    TopAtHeight(reference, Vector2::Distance(m_P1, m_P2));
}

} // namespace Mirabon::Zovudedu::Core::Rules

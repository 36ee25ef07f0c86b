/*
 * Edges keep their x and y and land on z = 0.
 */
#include "game/foundation/display/FxTrail2.h"

namespace Mirabon::Zovudedu::Display {

Vector3 FxTrail2::EdgePosition(Vector2 edge) const
{
    return {edge.x, edge.y, 0.0f};
}

} // namespace Mirabon::Zovudedu::Display

/*
 * Edges go through GUIUtility::V2ToV3 and keep only x and y, so the ribbon lies on z = 0.
 */
#include "game/foundation/display/FxTrail.h"

#include "game/foundation/utilities/GUIUtility.h"

namespace Mirabon::Zovudedu::Display {

Vector3 FxTrail::EdgePosition(Vector2 edge) const
{
    const Vector2 world = Utilities::GUIUtility::V2ToV3(edge);
    return {world.x, world.y, 0.0f};
}

} // namespace Mirabon::Zovudedu::Display

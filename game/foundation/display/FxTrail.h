#pragma once
// A ribbon along a polyline given in standard units, placed in the world through
// the main camera: the trails that the element skins draw.

#include "game/foundation/display/FxTrailBase.h"

namespace Mirabon::Zovudedu::Display {

class FxTrail : public FxTrailBase {
protected:
    Vector3 EdgePosition(Vector2 edge) const override;
};

} // namespace Mirabon::Zovudedu::Display

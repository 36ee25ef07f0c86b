#pragma once
// A ribbon along a polyline given in the mesh's own space: links drawn between
// scene objects.

#include "game/foundation/display/FxTrailBase.h"

namespace Mirabon::Zovudedu::Display {

class FxTrail2 : public FxTrailBase {
protected:
    Vector3 EdgePosition(Vector2 edge) const override;
};

} // namespace Mirabon::Zovudedu::Display

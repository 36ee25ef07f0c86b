#pragma once
// "Rectangle Triangle": the apex straight above the end of the base nearer the
// pointer, as far from the base as the pointer: the right angle is at that end.

#include "game/construction/tools/polygons/RlTriEquil.h"

namespace Mirabon::Zovudedu::Core::Rules {

class RlTriangleRect : public RlTriEquil {
public:
    RlTriangleRect() : RlTriEquil("Rectangle Triangle") {}
    void ComputeTriangleTop(Vector2 reference) override;
};

} // namespace Mirabon::Zovudedu::Core::Rules

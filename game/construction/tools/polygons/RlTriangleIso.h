#pragma once
// "Isosceles Triangle": the apex on the base's perpendicular bisector, as far
// from the base as the pointer.

#include "game/construction/tools/polygons/RlTriEquil.h"

namespace Mirabon::Zovudedu::Core::Rules {

class RlTriangleIso : public RlTriEquil {
public:
    RlTriangleIso() : RlTriEquil("Isosceles Triangle") {}
    void ComputeTriangleTop(Vector2 reference) override;
};

} // namespace Mirabon::Zovudedu::Core::Rules

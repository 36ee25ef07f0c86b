#pragma once
// "Parallelogram": the rectangle tool's steps; the third pick is the corner P3
// itself, and P4 completes the parallelogram.

#include "game/construction/tools/polygons/RlQuadRect.h"

namespace Mirabon::Zovudedu::Core::Rules {

class RlQuadPara : public RlQuadRect {
public:
    RlQuadPara() : RlQuadRect("Parallelogram") {}
    void ComputeTop(Vector2 reference) override;
};

} // namespace Mirabon::Zovudedu::Core::Rules

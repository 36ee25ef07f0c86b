#pragma once
// "Square": the rectangle tool's steps with the height of the side itself; the
// third pick only chooses the side of the square.

#include "game/construction/tools/polygons/RlQuadRect.h"

namespace Mirabon::Zovudedu::Core::Rules {

class RlQuadSquare : public RlQuadRect {
public:
    RlQuadSquare() : RlQuadRect("Square") {}
    void ComputeTop(Vector2 reference) override;
};

} // namespace Mirabon::Zovudedu::Core::Rules

#pragma once
// The quadrilateral tracing tutorial, through the board's first four points: from
// the first to the second, then to the fourth, the third and back to the first.

#include "game/tutorials/TutoDrawShape.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoDrawQuad : public TutoDrawShape {
public:
    TutoDrawQuad();

    void StartAction() override;
    // There is something to trace while the four points are known and no quadrilateral stands.
    bool FindTargetForAction() override;

protected:
    std::shared_ptr<Elements::ElementShapeBase> MakeShape() const override;
    bool ShapeAtDragStart(int) const override { return false; }
};

} // namespace Mirabon::Zovudedu::Core::Tutorials

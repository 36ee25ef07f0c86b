#pragma once
// The triangle tracing tutorial, through the board's first three points.

#include "game/tutorials/TutoDrawShape.h"

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoDrawTriangle : public TutoDrawShape {
public:
    TutoDrawTriangle();

    void StartAction() override;
    // There is something to trace while the three points are known and no triangle stands.
    bool FindTargetForAction() override;

protected:
    std::shared_ptr<Elements::ElementShapeBase> MakeShape() const override;
    bool ShapeAtDragStart(int number) const override { return number == 3; }
    void EndLastDrag() override;
    float FadeInWait() const override { return 1.0f; }
};

} // namespace Mirabon::Zovudedu::Core::Tutorials

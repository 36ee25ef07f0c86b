#pragma once
// Teaches the reverse proof of the parallelogram: a double tap on it shows the
// direction markers of both pairs of opposite sides.

#include "game/tutorials/TutoDbleClickBase.h"

namespace Mirabon::Zovudedu::Core::Elements {
class ElementShapeQuadParallelogram;
}

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoDbleClickOnParallelogram : public TutoDbleClickBase {
public:
    // More than three markers on the board means the player has shown them.
    bool FindTargetForAction() override;

    std::shared_ptr<Elements::ElementShapeQuadParallelogram> m_Parallelogram;

protected:
    std::shared_ptr<Elements::ElementShapeBase> FindShape() override;
    Vector2 ShapeBoardPos() const override;
    std::size_t CountShown() const override;
    void RemoveShownProperties(std::size_t added) override;
};

} // namespace Mirabon::Zovudedu::Core::Tutorials

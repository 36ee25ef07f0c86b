#pragma once
// Teaches the reverse proof of a triangle by its angles: the triangle is made
// the proof context and double-tapped, and the board shows its equal angles.

#include "game/tutorials/TutoDbleClickBase.h"

namespace Mirabon::Zovudedu::Core::Elements {
class ElementShapeTriBase;
}

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoDbleClickOnTriEquil : public TutoDbleClickBase {
public:
    // More than four angle markers on the board means the player has shown them.
    bool FindTargetForAction() override;

    std::shared_ptr<Elements::ElementShapeTriBase> m_Triangle;

protected:
    std::shared_ptr<Elements::ElementShapeBase> FindShape() override;
    Vector2 ShapeBoardPos() const override;
    std::size_t CountShown() const override;
    void RemoveShownProperties(std::size_t added) override;
    bool SetsContext() const override { return true; }
};

} // namespace Mirabon::Zovudedu::Core::Tutorials

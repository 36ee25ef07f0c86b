#pragma once
// Teaches the reverse proof of a triangle by its lengths: a help text first,
// then a double tap on the triangle shows its equal lengths.

#include "game/tutorials/TutoDbleClickBase.h"

namespace Mirabon::Zovudedu::Core::Elements {
class ElementShapeTriBase;
}

namespace Mirabon::Zovudedu::Core::Tutorials {

class TutoDbleClickOnTriangle : public TutoDbleClickBase {
public:
    TutoDbleClickOnTriangle();

    // More than three lengths on the board means the player has shown them.
    bool FindTargetForAction() override;

    std::shared_ptr<Elements::ElementShapeTriBase> m_Triangle;
    // The help text's box, in screen pixels.
    Rect m_RLabel1;

protected:
    std::shared_ptr<Elements::ElementShapeBase> FindShape() override;
    Vector2 ShapeBoardPos() const override;
    std::size_t CountShown() const override;
    void RemoveShownProperties(std::size_t added) override;
    bool IntroReady() override;
    void StartFirstStep() override;
    bool StepTextHelp() override;
    void DrawTextHelp() override;
};

} // namespace Mirabon::Zovudedu::Core::Tutorials

#pragma once
// A rhombus: all its properties while no side or every side carries a length.

#include "game/elements/shapes/ElementShapeQuadBase.h"

namespace Mirabon::Zovudedu::Core::Elements {

class ElementShapeQuadDiamond : public ElementShapeQuadBase {
public:
    ElementShapeQuadDiamond();
    ElementShapeQuadDiamond(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, State state);

    std::shared_ptr<ElementBase> Clone() const override;
    std::shared_ptr<ElementCharacterBase> CreateCharacter() override;
    bool AllMyPropertiesArePresent() const override;
};

} // namespace Mirabon::Zovudedu::Core::Elements

#pragma once
// An equilateral triangle.

#include "game/elements/shapes/ElementShapeTriBase.h"

namespace Mirabon::Zovudedu::Core::Elements {

class ElementShapeTriEquil : public ElementShapeTriBase {
public:
    ElementShapeTriEquil() = default;
    ElementShapeTriEquil(Vector2 p1, Vector2 p2, Vector2 p3, State state) : ElementShapeTriBase(p1, p2, p3, state) {}

    std::shared_ptr<ElementBase> Clone() const override;
    std::shared_ptr<ElementCharacterBase> CreateCharacter() override;
    // Once the board holds angles, all three corners must carry one; and either
    // no side or every side carries a length.
    bool AllMyPropertiesArePresent() const override;
};

} // namespace Mirabon::Zovudedu::Core::Elements

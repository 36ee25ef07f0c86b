#pragma once
// A rectangle: all its properties once its four corners carry angles.

#include "game/elements/shapes/ElementShapeQuadBase.h"

namespace Mirabon::Zovudedu::Core::Elements {

class ElementShapeQuadRect : public ElementShapeQuadBase {
public:
    ElementShapeQuadRect();
    ElementShapeQuadRect(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, State state);

    std::shared_ptr<ElementBase> Clone() const override;
    std::shared_ptr<ElementCharacterBase> CreateCharacter() override;
    bool AllMyPropertiesArePresent() const override;
};

} // namespace Mirabon::Zovudedu::Core::Elements

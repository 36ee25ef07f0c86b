#pragma once
// A parallelogram: all its properties once both pairs of opposite sides carry
// direction markers of one group each.

#include "game/elements/shapes/ElementShapeQuadBase.h"

namespace Mirabon::Zovudedu::Core::Elements {

class ElementShapeQuadParallelogram : public ElementShapeQuadBase {
public:
    ElementShapeQuadParallelogram();
    ElementShapeQuadParallelogram(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, State state);

    std::shared_ptr<ElementBase> Clone() const override;
    std::shared_ptr<ElementCharacterBase> CreateCharacter() override;
    bool AllMyPropertiesArePresent() const override;
};

} // namespace Mirabon::Zovudedu::Core::Elements

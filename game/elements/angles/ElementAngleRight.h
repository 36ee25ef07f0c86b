#pragma once
// A right angle marker, in the metal texture, picked through its own mask; its snap
// radius is not measured.

#include "game/elements/angles/ElementAngleBase.h"

namespace Mirabon::Zovudedu::Core::Elements {

class ElementAngleRight : public ElementAngleBase {
public:
    ElementAngleRight() = default;
    ElementAngleRight(Vector2 pnt, Vector2 seg1, Vector2 seg2, State state) : ElementAngleBase(pnt, seg1, seg2, state)
    {
    }

    std::shared_ptr<ElementBase> Clone() const override { return CloneAs<ElementAngleRight>(); }
    void Init() override;
    void ComputeCollisionMaterial() override;
};

} // namespace Mirabon::Zovudedu::Core::Elements

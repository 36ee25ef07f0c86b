#pragma once
// A 60 degree angle marker, in the ruby texture; its snap radius is not measured.

#include "game/elements/angles/ElementAngleBase.h"

namespace Mirabon::Zovudedu::Core::Elements {

class ElementAngle60 : public ElementAngleBase {
public:
    ElementAngle60() = default;
    ElementAngle60(Vector2 pnt, Vector2 seg1, Vector2 seg2, State state) : ElementAngleBase(pnt, seg1, seg2, state) {}

    std::shared_ptr<ElementBase> Clone() const override { return CloneAs<ElementAngle60>(); }
    void Init() override;
};

} // namespace Mirabon::Zovudedu::Core::Elements

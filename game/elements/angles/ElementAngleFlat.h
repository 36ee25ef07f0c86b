#pragma once
// A flat (180 degree) angle marker, pivoted at half its height; touched beside its vertex.

#include "game/elements/angles/ElementAngleBase.h"

namespace Mirabon::Zovudedu::Core::Elements {

class ElementAngleFlat : public ElementAngleBase {
public:
    ElementAngleFlat() = default;
    ElementAngleFlat(Vector2 pnt, Vector2 seg1, Vector2 seg2, State state) : ElementAngleBase(pnt, seg1, seg2, state) {}

    std::shared_ptr<ElementBase> Clone() const override { return CloneAs<ElementAngleFlat>(); }
    void Init() override;
    bool DoTouch(Vector2 pos, float radius) const override;
};

} // namespace Mirabon::Zovudedu::Core::Elements

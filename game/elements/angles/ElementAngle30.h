/*
 * Declares a marker whose Init fixes the angle at 30 degrees, whatever its sides measure.
 */
#pragma once
// A 30 degree angle marker.

#include "game/elements/angles/ElementAngleBase.h"

namespace Mirabon::Zovudedu::Core::Elements {

class ElementAngle30 : public ElementAngleBase {
public:
    // Leaves vertex and sides unset; CloneAs starts from this constructor and copies them in.
    ElementAngle30() = default;
    ElementAngle30(Vector2 pnt, Vector2 seg1, Vector2 seg2, State state) : ElementAngleBase(pnt, seg1, seg2, state) {}

    std::shared_ptr<ElementBase> Clone() const override { return CloneAs<ElementAngle30>(); }
    void Init() override;
};

} // namespace Mirabon::Zovudedu::Core::Elements

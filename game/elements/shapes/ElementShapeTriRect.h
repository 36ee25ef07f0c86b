#pragma once
// A right triangle. It knows its right-angle corner and the unit directions of
// the two sides that leave it, computed from the corners when first asked.

#include "game/elements/shapes/ElementShapeTriBase.h"

namespace Mirabon::Zovudedu::Core::Elements {

class ElementShapeTriRect : public ElementShapeTriBase {
public:
    ElementShapeTriRect() = default;
    ElementShapeTriRect(Vector2 p1, Vector2 p2, Vector2 p3, State state) : ElementShapeTriBase(p1, p2, p3, state) {}

    // The three-corner form also settles the right-angle corner.
    void FinishConstruction() override;

    std::shared_ptr<ElementBase> Clone() const override;
    std::shared_ptr<ElementCharacterBase> CreateCharacter() override;
    // Some angle of the board sits at the right-angle corner; false while the
    // board holds no angle at all.
    bool AllMyPropertiesArePresent() const override;

    // The first corner whose angle is within 1 degree of 90; logged and left
    // uncomputed when there is none, so that the next query tries again.
    void ComputeRectPoint() const;
    Vector2 GetPntRect() const;
    Vector2 GetRctSeg1() const;
    Vector2 GetRctSeg2() const;

    // A cache of the corners, filled on first use.
    mutable Vector2 m_RectPoint;
    mutable Vector2 m_RctSeg1;
    mutable Vector2 m_RctSeg2;
    mutable bool m_RctPointComputed = false;
};

} // namespace Mirabon::Zovudedu::Core::Elements

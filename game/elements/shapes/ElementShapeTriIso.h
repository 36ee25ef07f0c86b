#pragma once
// An isosceles triangle. It knows its apex, the corner shared by the two equal
// sides, and their length: computed from the corners when first asked, or set
// by the proof that made it.

#include "game/elements/shapes/ElementShapeTriBase.h"

namespace Mirabon::Zovudedu::Core::Elements {

class ElementShapeTriIso : public ElementShapeTriBase {
public:
    // Both forms carry the face picture from the start.
    ElementShapeTriIso();
    ElementShapeTriIso(Vector2 p1, Vector2 p2, Vector2 p3, State state);

    std::shared_ptr<ElementBase> Clone() const override;
    std::shared_ptr<ElementCharacterBase> CreateCharacter() override;
    // False when exactly one base angle, or exactly one equal side, is marked.
    bool AllMyPropertiesArePresent() const override;

    // Settles the apex and the equal-side length from the corners (sides equal
    // within 0.001).
    void ComputeIsoPoint() const;
    Vector2 GetIsoPoint() const;
    float GetIsoLength() const;
    // The apex becomes pos; the length is the distance to the first corner 0.6
    // or more away from it.
    void SetIsoPoint(Vector2 pos);
    // The corners other than the apex that carry an angle between their sides.
    int GetNbAngleNotOnIsoPoint() const;

    // A cache of the corners, filled on first use.
    mutable Vector2 m_IsoPoint;
    mutable bool m_IsoPointComputed = false;
    mutable float m_IsoLength = 0.0f;
};

} // namespace Mirabon::Zovudedu::Core::Elements

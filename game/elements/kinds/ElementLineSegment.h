#pragma once
// A segment from m_P1 to m_P2.

#include "game/elements/kinds/ElementLineBase.h"

#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {

class ElementLength;

class ElementLineSegment : public ElementLineBase {
public:
    ElementLineSegment() = default;
    ElementLineSegment(Vector2 P1, Vector2 P2, State state) : ElementLineBase(P1, P2, state) {}

    std::shared_ptr<ElementBase> Clone() const override;
    // A clone of exactly this class whose id is left for the caller to write: a
    // carrier's split names its new half at once, so the old id is not copied.
    std::shared_ptr<ElementLineSegment> CloneUnnamed() const;
    // A segment or a length on the same two ends, in either order.
    bool IsSamePlace(const ElementBase* other) const override;
    bool DoTouch(Vector2 pos, float tol) const override;
    void Draw() override;
    std::shared_ptr<ElementBase> Deserialize(const Json::JsonObject* data) override;
    Json::JsonObject GetData() override;
    Vector2 Snap(Vector2 pos) const override;
    std::optional<std::vector<Vector2>> GetPntShape() const override;
    bool PntIsInSector(Vector2 pos) const override;

    float GetLength() const { return Vector2::Distance(m_P1, m_P2); }
    // The two positions are the two ends (within 0.001), in either order.
    bool IsSameSeg(Vector2 p1, Vector2 p2) const;
    // The length lies on the segment's two ends, in either order.
    bool IsSamePlaceLength(const ElementLength& length) const;

    // Seven points: P1, then at 1/6, 1/5, 1/4, 1/3 and 1/2 of the way, then P2.
    static std::vector<Vector2> GetPntShapeLL(Vector2 P1, Vector2 P2);
};

} // namespace Mirabon::Zovudedu::Core::Elements

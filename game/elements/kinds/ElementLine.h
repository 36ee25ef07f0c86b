#pragma once
// An infinite line through m_P1 and m_P2.

#include "game/elements/kinds/ElementLineBase.h"

#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {

class ElementLine : public ElementLineBase {
public:
    ElementLine() = default;
    ElementLine(Vector2 P1, Vector2 P2, State state) : ElementLineBase(P1, P2, state) {}
    ElementLine(const ElementLineBase& other, State state) : ElementLineBase(other.m_P1, other.m_P2, state) {}

    std::shared_ptr<ElementBase> Clone() const override;
    // Any other line on the same carrier; a line whose two points coincide
    // counts as the same place as every line.
    bool IsSamePlace(const ElementBase* other) const override;
    bool DoTouch(Vector2 pos, float tol) const override;
    std::shared_ptr<ElementBase> Deserialize(const Json::JsonObject* data) override;
    Json::JsonObject GetData() override;
    Vector2 Snap(Vector2 pos) const override;
    std::optional<std::vector<Vector2>> GetPntShape() const override;
    bool PntIsInSector(Vector2 pos) const override;

    // The line through P1 and P2 across the visible board: from one unit outside
    // behind, in steps of 5 units, to the first position outside ahead. Empty when
    // the two points coincide, the line ahead of P1 misses the visible board, or P1
    // lies a million units or more away from it.
    static std::vector<Vector2> GetPntShapeLL(Vector2 P1, Vector2 P2);
};

} // namespace Mirabon::Zovudedu::Core::Elements

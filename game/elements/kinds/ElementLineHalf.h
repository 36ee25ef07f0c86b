#pragma once
// A half-line from the origin m_P1 through m_P2 onwards.

#include "game/elements/kinds/ElementLineBase.h"

namespace Mirabon::Zovudedu::Core::Elements {

class ElementLineHalf : public ElementLineBase {
public:
    ElementLineHalf() = default;
    ElementLineHalf(Vector2 P1, Vector2 P2, State state) : ElementLineBase(P1, P2, state) {}

    std::shared_ptr<ElementBase> Clone() const override;
    // Collinear half-lines pointing the same way, whatever their origins.
    bool IsSamePlace(const ElementBase* other) const override;
    bool DoTouch(Vector2 pos, float tol) const override;
    std::shared_ptr<ElementBase> Deserialize(const Json::JsonObject* data) override;
    Json::JsonObject GetData() override;
    Vector2 Snap(Vector2 pos) const override;
    std::optional<std::vector<Vector2>> GetPntShape() const override;
    bool PntIsInSector(Vector2 pos) const override;
};

} // namespace Mirabon::Zovudedu::Core::Elements

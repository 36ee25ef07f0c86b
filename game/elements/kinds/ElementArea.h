#pragma once
// A polygon given by its corners and its centre; the base of every shape kind.
// Drawn as spokes from its centre to its corners and to its sides' midpoints.

#include "game/elements/ElementBase.h"

#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {

class ElementArea : public ElementBase {
public:
    ElementArea() = default;
    ElementArea(std::vector<Vector2> points, State state);
    ElementArea(Vector2 p1, Vector2 p2, Vector2 p3, State state);
    ElementArea(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, State state);

    // Does nothing here; shapes set themselves up.
    virtual void Init() {}

    std::shared_ptr<ElementBase> Clone() const override;
    // The element's virtual copy copies no corners; this one does.
    using ElementBase::Copy;
    void Copy(const ElementArea& other);
    // Another area or shape with the same corners, in any order.
    bool IsSamePlace(const ElementBase* other) const override;
    // Within the radius of the centre.
    bool DoTouch(Vector2 pos, float radius) const override;
    void Draw() override;
    // The corners come back ordered around their average; the centre is the
    // stored one.
    std::shared_ptr<ElementBase> Deserialize(const Json::JsonObject* data) override;
    Json::JsonObject GetData() override;

    std::vector<Vector2> m_LPnt;
    Vector2 m_Middle;
};

} // namespace Mirabon::Zovudedu::Core::Elements

#pragma once
// Marks that a line parallel to the side m_S1 m_S2 is to pass through m_Pnt: drawn
// as a connector from the side's middle towards the point, with a tick along the
// side at each end.

#include "game/elements/ElementBase.h"

namespace Mirabon::Zovudedu::Core::Elements {

class ElementParallel : public ElementBase {
public:
    ElementParallel() = default;
    ElementParallel(Vector2 S1, Vector2 S2, Vector2 Pnt, State state);

    std::shared_ptr<ElementBase> Clone() const override;
    void Copy(const ElementBase& other) override;
    // The side's line and the parallel's line match the other's, in either pairing.
    bool IsSamePlace(const ElementBase* other) const override;
    bool DoTouch(Vector2 pos, float tol) const override;
    void Draw() override;
    std::shared_ptr<ElementBase> Deserialize(const Json::JsonObject* data) override;
    Json::JsonObject GetData() override;
    Vector2 Snap(Vector2 pos) const override;

    Vector2 GetFourthPoint() const { return m_Pnt + (m_S2 - m_S1); }
    // The connector's ends and the tick vector of the next draw.
    void ComputeDrawData();

    Vector2 m_S1;
    Vector2 m_S2;
    Vector2 m_Pnt;
    Vector2 m_DrawP1;
    Vector2 m_DrawP2;
    Vector2 m_DrawVec;
    float m_DrawLength = 20.0f;
};

} // namespace Mirabon::Zovudedu::Core::Elements

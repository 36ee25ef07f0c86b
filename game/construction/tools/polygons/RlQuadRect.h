#pragma once
// "Rectangle": two points give a side, a third pick fixes the height of the
// rectangle on it; the parallelogram and square tools change only how the top
// is found.

#include "game/construction/tools/RlBase.h"

#include "platform/core/Color.h"

namespace Mirabon::Zovudedu::Core::Rules {

class RlQuadRect : public RlBase {
public:
    RlQuadRect() : RlBase("Rectangle") {}

    // Two corners (the second also by dragging over it), then the top at the
    // third pick.
    void UpdateMouse() override;
    void OnGUI() override;
    // Two points: the four sides P1P2, P2P3, P3P4, P4P1 and a point at P4, with
    // the top computed from the latest pointer position.
    bool ExecuteRule(Graph& graph, const ElementList& elements) override;

    virtual void DrawElt(Vector2 p1, Vector2 p2, float width, Platform::Core::Color colour);
    virtual void DrawElt(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, float width, Platform::Core::Color colour);
    // P3 and P4 from P1, P2 and the reference: the rectangle whose height is the
    // reference's distance from the side along its perpendicular bisector, on
    // the reference's side.
    virtual void ComputeTop(Vector2 reference);

    Vector2 m_P1{0.0f, 0.0f};
    Vector2 m_P2{0.0f, 0.0f};
    Vector2 m_P3{0.0f, 0.0f};
    Vector2 m_P4{0.0f, 0.0f};

protected:
    explicit RlQuadRect(std::string name) : RlBase(std::move(name)) {}
    // The top at the height h on the reference's side.
    void TopAtHeight(Vector2 reference, float h);
};

} // namespace Mirabon::Zovudedu::Core::Rules

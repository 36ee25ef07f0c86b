#pragma once
// "Triangle": two points give the base, a third pick the apex; the equilateral,
// isosceles and right-triangle tools change only how the apex is found.

#include "game/construction/tools/RlBase.h"

#include "platform/core/Color.h"

namespace Mirabon::Zovudedu::Core::Rules {

class RlTriangle : public RlBase {
public:
    RlTriangle() : RlBase("Triangle") {}

    // Two corners (the second also by dragging over it), then the apex at the
    // third pick.
    void UpdateMouse() override;
    void OnGUI() override;
    // Two points: the sides P1P2, P2P3, P3P1 and a point at P3, with the apex
    // computed from the latest pointer position.
    bool ExecuteRule(Graph& graph, const ElementList& elements) override;

    virtual void DrawElt(Vector2 p1, Vector2 p2, float width, Platform::Core::Color colour);
    virtual void DrawElt(Vector2 p1, Vector2 p2, Vector2 p3, float width, Platform::Core::Color colour);
    // P3 from the base and the reference: the reference itself.
    virtual void ComputeTriangleTop(Vector2 reference);

    Vector2 m_P1{0.0f, 0.0f};
    Vector2 m_P2{0.0f, 0.0f};
    Vector2 m_P3{0.0f, 0.0f};

protected:
    explicit RlTriangle(std::string name) : RlBase(std::move(name)) {}
};

} // namespace Mirabon::Zovudedu::Core::Rules

#pragma once
// "Perpendicular Line": a line, then a point, give the line through the point
// perpendicular to the first line. The parallel-line tool shares its steps.

#include "game/construction/tools/RlBase.h"

#include "platform/core/Color.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementLineBase;
}

namespace Mirabon::Zovudedu::Core::Rules {

class RlLinePerp : public RlBase {
public:
    RlLinePerp() : RlBase("Perpendicular Line") {}

    // A line at the gesture's start, then a point at a later pick.
    void UpdateMouse() override;
    void OnGUI() override;
    // A line and a point: the foot of the point on the line (a new point, unless
    // it is the point itself) and the perpendicular line through both.
    bool ExecuteRule(Graph& graph, const ElementList& elements) override;

    // m_P1 := the foot of m_P2 on m_Line.
    virtual void ComputeBasePoint();
    virtual void DrawElt(Vector2 p1, Vector2 p2, float width, Platform::Core::Color colour);

    std::shared_ptr<Elements::ElementLineBase> m_Line;
    Vector2 m_P1{0.0f, 0.0f};
    Vector2 m_P2{0.0f, 0.0f};

protected:
    explicit RlLinePerp(std::string name) : RlBase(std::move(name)) {}
    // The line and the point of a two-element pick list, or false.
    bool ReadPicks(const ElementList& elements);
};

} // namespace Mirabon::Zovudedu::Core::Rules

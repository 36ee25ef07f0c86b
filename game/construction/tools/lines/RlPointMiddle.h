#pragma once
// "Middle": two points picked one after the other give the point half-way
// between them.

#include "game/construction/tools/RlBase.h"

namespace Mirabon::Zovudedu::Core::Rules {

class RlPointMiddle : public RlBase {
public:
    RlPointMiddle() : RlBase("Middle") {}

    void UpdateMouse() override;
    // The dot at the middle of the first point and the pointer.
    void OnGUI() override;
    // Exactly two points: the point at their middle, in state Constructed.
    bool ExecuteRule(Graph& graph, const ElementList& elements) override;

    Vector2 P1{0.0f, 0.0f};
    Vector2 P2{0.0f, 0.0f};
};

} // namespace Mirabon::Zovudedu::Core::Rules

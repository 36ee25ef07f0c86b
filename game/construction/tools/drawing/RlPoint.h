#pragma once
// The point tool: ExecuteRule inserts a copy of the one point it is given unless
// a graph point already lies at that place; while current, each tap or drag
// start makes a point with a creation pulse and the tool stays ready.

#include "game/construction/tools/RlBase.h"

namespace Mirabon::Zovudedu::Core::Rules {

class RlPoint : public RlBase {
public:
    RlPoint() : RlBase("Point") {}

    void UpdateMouse() override;
    void OnGUI() override {}
    bool ExecuteRule(Graph& graph, const ElementList& elements) override;

    // The pointer, or the snapper's snapped position when there is one.
    Vector2 m_PntPosition{0.0f, 0.0f};
};

} // namespace Mirabon::Zovudedu::Core::Rules

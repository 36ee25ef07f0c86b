#pragma once
// The circle tool: centred on the first point, through the second.

#include "game/construction/tools/RlBase.h"

namespace Mirabon::Zovudedu::Core::Rules {

class RlCircle : public RlBase {
public:
    RlCircle() : RlBase("Circle") {}

    void UpdateMouse() override;
    void OnGUI() override;
    bool ExecuteRule(Graph& graph, const ElementList& elements) override;

    // The centre, and the point the preview passes through.
    Vector2 m_P1{0.0f, 0.0f};
    Vector2 m_P2{0.0f, 0.0f};
};

} // namespace Mirabon::Zovudedu::Core::Rules

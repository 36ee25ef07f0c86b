#pragma once
// The line tool: the full line through both points.

#include "game/construction/tools/drawing/RlLineSegment.h"

namespace Mirabon::Zovudedu::Core::Rules {

class RlLine : public RlLineSegment {
public:
    RlLine() : RlLineSegment("Line") {}

    bool ExecuteRule(Graph& graph, const ElementList& elements) override;
    void DrawElt(Vector2 p1, Vector2 p2, float width, Platform::Core::Color colour) override;

protected:
    ElementPtr Build(Vector2 p1, Vector2 p2) const override;
};

} // namespace Mirabon::Zovudedu::Core::Rules

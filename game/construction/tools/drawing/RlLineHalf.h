#pragma once
// The half-line tool: from the first point through the second.

#include "game/construction/tools/drawing/RlLineSegment.h"

namespace Mirabon::Zovudedu::Core::Rules {

class RlLineHalf : public RlLineSegment {
public:
    RlLineHalf() : RlLineSegment("HalfLine") {}

    bool ExecuteRule(Graph& graph, const ElementList& elements) override;
    void DrawElt(Vector2 p1, Vector2 p2, float width, Platform::Core::Color colour) override;

protected:
    ElementPtr Build(Vector2 p1, Vector2 p2) const override;
};

} // namespace Mirabon::Zovudedu::Core::Rules

#pragma once
// "Mediatrice": the segment tool's two points give their perpendicular
// bisector, a full line drawn on.

#include "game/construction/tools/drawing/RlLineSegment.h"

namespace Mirabon::Zovudedu::Core::Rules {

class RlLineMed : public RlLineSegment {
public:
    RlLineMed() : RlLineSegment("Mediatrice") {}

    bool ExecuteRule(Graph& graph, const ElementList& elements) override;
    // The preview: the bisector of p1 and p2 as a full line.
    void DrawElt(Vector2 p1, Vector2 p2, float width, Platform::Core::Color colour) override;
};

} // namespace Mirabon::Zovudedu::Core::Rules

#pragma once
// "Parallel Line": a line, then a point off it, give the line through the point
// parallel to the first line.

#include "game/construction/tools/lines/RlLinePerp.h"

namespace Mirabon::Zovudedu::Core::Elements {
class ElementLine;
}

namespace Mirabon::Zovudedu::Core::Rules {

class RlLinePara : public RlLinePerp {
public:
    RlLinePara();

    // A point lying on the picked line is refused.
    bool IsValidPnt(Vector2& found, Vector2 position, float distance) override;
    using RlLinePerp::IsValidPnt;
    // The point itself: the parallel goes through it.
    void ComputeBasePoint() override;
    // A line and a point off it: the parallel through the point; false, and
    // nothing built, for a point on the line.
    bool ExecuteRule(Graph& graph, const ElementList& elements) override;
    // The chosen line and, after the pulse, the parallel through the pointer.
    void OnGUI() override;

    std::shared_ptr<Elements::ElementLine> m_ParaLine;
};

} // namespace Mirabon::Zovudedu::Core::Rules

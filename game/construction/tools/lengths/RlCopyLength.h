#pragma once
// "Copy Length": a tap on a segment that carries a length picks that length, a
// tap on a second segment of the same length gives it the first one's group.

#include "game/construction/tools/RlBase.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementLength;
class ElementLineSegment;
}

namespace Mirabon::Zovudedu::Core::Rules {

class RlCopyLength : public RlBase {
public:
    RlCopyLength() : RlBase("Copy Length") {}

    void UpdateMouse() override;
    void Abort() override;
    void OnGUI() override {}
    // The picked source and destination; the list given is not read. A length
    // already on the destination is regrouped, otherwise a new one is added.
    bool ExecuteRule(Graph& graph, const ElementList& elements) override;

    // A segment of the source's length (within 0.1) that is not the source's own.
    bool IsValidLine(const Elements::ElementLineSegment& segment) const;

    std::shared_ptr<Elements::ElementLength> elementLenSrc;
    std::shared_ptr<Elements::ElementLineSegment> elementSegDest;
};

} // namespace Mirabon::Zovudedu::Core::Rules

#pragma once
// "Create Length": a tap on a segment puts a length of a new colour on it.

#include "game/construction/tools/RlBase.h"

namespace Mirabon::Zovudedu::Core::Rules {

class RlCreateLength : public RlBase {
public:
    RlCreateLength() : RlBase("Create Length") {}

    // Taps only, on a segment within 20 units of where the finger went down.
    void UpdateMouse() override;
    void OnGUI() override {}
    // Exactly one segment: a new length on it with a group of its own.
    bool ExecuteRule(Graph& graph, const ElementList& elements) override;
};

} // namespace Mirabon::Zovudedu::Core::Rules

#pragma once
// The eraser: ExecuteRule removes every element it is given from the graph, and
// lengths from the length manager too; while current, a tap or drag removes the
// element the snapper holds under the finger.

#include "game/construction/tools/RlBase.h"

namespace Mirabon::Zovudedu::Core::Rules {

class RlEraser : public RlBase {
public:
    RlEraser() : RlBase("Eraser") {}

    void UpdateMouse() override;
    // A white disc around the pointer.
    void OnGUI() override;
    bool ExecuteRule(Graph& graph, const ElementList& elements) override;
};

} // namespace Mirabon::Zovudedu::Core::Rules

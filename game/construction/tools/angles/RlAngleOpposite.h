#pragma once
// "Opposite Angles": two crossing lines picked one after the other get the angle
// between their far ends and its vertically opposite angle at the crossing.

#include "game/construction/tools/RlBase.h"

namespace Mirabon::Zovudedu::Core::Rules {

class RlAngleOpposite : public RlBase {
public:
    RlAngleOpposite() : RlBase("Opposite Angles") {}

    void UpdateMouse() override;
    // The picked lines as full lines.
    void OnGUI() override;
    // Two lines that are not parallel: the two angles, inserted without
    // animation; parallel lines build nothing.
    bool ExecuteRule(Graph& graph, const ElementList& elements) override;
};

} // namespace Mirabon::Zovudedu::Core::Rules

#pragma once
// The angle tool, which marks the angle between two lines. So far only
// its place in the tool list and its name: it builds nothing yet.

#include "game/construction/tools/RlBase.h"

namespace Mirabon::Zovudedu::Core::Rules {

class RlCreateAngle : public RlBase {
public:
    RlCreateAngle() : RlBase("Create Angle") {}
};

} // namespace Mirabon::Zovudedu::Core::Rules

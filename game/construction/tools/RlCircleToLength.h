#pragma once
// The tool that turns a circle's radii into equal lengths. So far only
// its place in the tool list and its name: it builds nothing yet.

#include "game/construction/tools/RlBase.h"

namespace Mirabon::Zovudedu::Core::Rules {

class RlCircleToLength : public RlBase {
public:
    RlCircleToLength() : RlBase("Circle To Length") {}
};

} // namespace Mirabon::Zovudedu::Core::Rules

#pragma once
// The tool that shows an equilateral triangle's equal sides and angles. So far only
// its place in the tool list and its name: it builds nothing yet.

#include "game/construction/tools/RlBase.h"

namespace Mirabon::Zovudedu::Core::Rules {

class RlEquilToLengthAngle : public RlBase {
public:
    RlEquilToLengthAngle() : RlBase("Equil To Length") {}
};

} // namespace Mirabon::Zovudedu::Core::Rules

#pragma once
// The tool that shows an isosceles triangle's equal sides and angles. So far only
// its place in the tool list and its name: it builds nothing yet.

#include "game/construction/tools/RlBase.h"

namespace Mirabon::Zovudedu::Core::Rules {

class RlIsoToLengthAngle : public RlBase {
public:
    RlIsoToLengthAngle() : RlBase("Iso To Length") {}
};

} // namespace Mirabon::Zovudedu::Core::Rules

#pragma once
// The tool that builds an equilateral triangle on a length. So far only
// its place in the tool list and its name: it builds nothing yet.

#include "game/construction/tools/RlBase.h"

namespace Mirabon::Zovudedu::Core::Rules {

class RlLengthToEquil : public RlBase {
public:
    RlLengthToEquil() : RlBase("Length To Equil") {}
};

} // namespace Mirabon::Zovudedu::Core::Rules

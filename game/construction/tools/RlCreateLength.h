#pragma once
// The length tool, which lays a length along a segment. So far only
// its place in the tool list and its name: it builds nothing yet.

#include "game/construction/tools/RlBase.h"

namespace Mirabon::Zovudedu::Core::Rules {

class RlCreateLength : public RlBase {
public:
    RlCreateLength() : RlBase("Create Length") {}
};

} // namespace Mirabon::Zovudedu::Core::Rules

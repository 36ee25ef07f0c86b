#pragma once
// The tool that copies a length onto another segment. So far only
// its place in the tool list and its name: it builds nothing yet.

#include "game/construction/tools/RlBase.h"

namespace Mirabon::Zovudedu::Core::Rules {

class RlCopyLength : public RlBase {
public:
    RlCopyLength() : RlBase("Copy Length") {}
};

} // namespace Mirabon::Zovudedu::Core::Rules

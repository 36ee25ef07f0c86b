#pragma once
// The design record of one chapter, with the fields the backgrounds read.

#include <string>

namespace Mirabon::Zovudedu::Core::Levels {

class Chapter {
public:
    std::string backgroundName;
    std::string foregroundName;
};

} // namespace Mirabon::Zovudedu::Core::Levels

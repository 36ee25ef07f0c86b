#pragma once
// The bubble trail that follows a finger: its shared point list, which the pens
// smooth.

#include "platform/core/Vector2.h"

#include <vector>

namespace Mirabon::Zovudedu::Core::Display {

class SwipeTrail {
public:
    static inline std::vector<Platform::Core::Vector2> m_LPointHistory;
};

} // namespace Mirabon::Zovudedu::Core::Display

#pragma once
// Triangle indices of a simple polygon by ear clipping (x and y of each point).

#include "platform/core/Vector2.h"

#include <vector>

namespace Mirabon::Zovudedu::Utilities {

struct Triangulate {
    // Three indices per triangle; empty for fewer than 3 points. A polygon that is
    // not simple gives the triangles found before the search ran out of tries.
    static std::vector<int> Points(const std::vector<Platform::Core::Vector2>& points);
};

} // namespace Mirabon::Zovudedu::Utilities

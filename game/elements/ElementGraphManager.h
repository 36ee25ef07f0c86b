#pragma once
// The construction graph of one level. So far only its element list and the point
// lookups that elements use.

#include "platform/core/Vector2.h"

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {

class ElementBase;
class ElementPoint;

class ElementGraphManager {
public:
    // The position of the nearest plain point closer than 0.1, else the position.
    Platform::Core::Vector2 AffinePnt(Platform::Core::Vector2 position) const;
    // The first plain point exactly at AffinePnt(position), or none.
    std::shared_ptr<ElementPoint> GetPoint(Platform::Core::Vector2 position) const;

    std::vector<std::shared_ptr<ElementBase>> m_LElt;
};

} // namespace Mirabon::Zovudedu::Core::Elements

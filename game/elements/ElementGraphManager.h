#pragma once
// The construction graph of one level. So far only its element list, the point
// lookups and colour groups that elements use, and a plain insertion.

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

    // A colour group that no element (carrier pieces included, carriers left out)
    // uses: a free colour from a random start first, then the same colours under
    // the next group numbers; -1, logged, when all are taken.
    int GetAvailableGroup() const;
    // So far only appends the element; pass, target test and animation come with
    // the graph.
    void AddElt(const std::shared_ptr<ElementBase>& elt, int pass = 0, bool testTarget = true, bool animation = true);
    // So far only takes the element off the list (by identity) and, with reset,
    // gives every remaining element a fresh skin; false when it was not there.
    bool RemoveElt(const std::shared_ptr<ElementBase>& elt, bool reset = false);

    static constexpr int MaxGroup = 32;

    std::vector<std::shared_ptr<ElementBase>> m_LElt;
};

} // namespace Mirabon::Zovudedu::Core::Elements

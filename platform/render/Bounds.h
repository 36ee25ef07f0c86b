/*
 * Stores a box as centre and half size and works out its corners when asked; growing it goes
 * through the corners and back.
 */
#pragma once
// Axis-aligned box given by its centre and half size, the engine's Bounds.

#include "platform/core/Vector3.h"

#include <algorithm>

namespace Platform::Render {

struct Bounds {
    Core::Vector3 center;
    Core::Vector3 extents;

    Bounds() = default;
    // Takes the full size: (4, 2, 2) is stored as extents (2, 1, 1).
    Bounds(Core::Vector3 c, Core::Vector3 size) : center(c), extents(size * 0.5f) {}

    Core::Vector3 size() const { return extents * 2.0f; }
    Core::Vector3 min() const { return center - extents; }
    Core::Vector3 max() const { return center + extents; }
    void SetMinMax(Core::Vector3 lo, Core::Vector3 hi)
    {
        // The extents come first because the centre is computed from them: 0 to 4 gives extent 2,
        // then centre 2.
        extents = (hi - lo) * 0.5f;
        center = lo + extents;
    }
    void Encapsulate(Core::Vector3 p)
    {
        // Both corners are read before SetMinMax overwrites the fields they come from.
        const Core::Vector3 lo = min();
        const Core::Vector3 hi = max();
        SetMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                  {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
    }
    bool Contains(Core::Vector3 p) const
    {
        const Core::Vector3 lo = min();
        const Core::Vector3 hi = max();
        // Points on a face count as inside.
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    bool operator==(const Bounds&) const = default;
};

} // namespace Platform::Render

#pragma once
// A board rect with its pixel form under the current zoom, recomputed at every read.

#include "platform/core/Rect.h"

namespace Mirabon::Zovudedu::Utilities {

using Platform::Core::Rect;

class RealRect {
public:
    explicit RealRect(Rect boardRect) { SetOriginRect(boardRect); }

    Rect OriginRect() const { return m_OriginRect; }
    // Stores without recomputing the pixel rect.
    void OriginRect(Rect r) { m_OriginRect = r; }
    void SetOriginRect(Rect r);
    Rect ScreenRect();

    Rect m_ScreenRect;

private:
    Rect m_OriginRect;
};

} // namespace Mirabon::Zovudedu::Utilities

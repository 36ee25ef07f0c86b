#pragma once
// A standard-unit rect with a cached pixel form.

#include "platform/core/Rect.h"

namespace Mirabon::Zovudedu::Utilities {

using Platform::Core::Rect;

class ScreenRect {
public:
    ScreenRect() = default;
    explicit ScreenRect(Rect r) { SetRect(r); }

    void SetRect(Rect r);
    Rect GetScreenRect();
    void ClearCache() { m_ScreenRectComputed = false; }

    Rect m_OriginRect;
    Rect m_ScreenRect;
    bool m_ScreenRectComputed = false;
};

} // namespace Mirabon::Zovudedu::Utilities

#pragma once
// Press, release and hover tests of screen rectangles (device pixels, origin top
// left, half-open) for buttons and widgets, in touch mode and in mouse mode.

#include "platform/core/Rect.h"

namespace Mirabon::Zovudedu::Input {

using Platform::Core::Rect;

class MouseFinger {
public:
    // Touch mode: set by the pointer interpreter when it is created.
    static inline bool m_IsMultiTouch = false;

    static bool IsTouchingSomething();
    static bool TestButtonDown(const Rect& rect);
    // With _avoidDragEnd, the release that ends a drag does not count.
    static bool TestButtonUp(const Rect& rect, bool _avoidDragEnd);
    static bool TestButtonUpNoMultiTouch(const Rect& rect);
    static bool TestButton(const Rect& rect);
    static bool TestButtonNoMultiTouch(const Rect& rect);
    // Hover; there is none on a touch screen.
    static bool TestRect(const Rect& rect);

    // Phones and tablets read fingers; every other platform the mouse.
    static bool IsTouchPlatform();
};

} // namespace Mirabon::Zovudedu::Input

#pragma once
// Press, release and hover tests of screen rectangles (device pixels, origin top
// left, half-open) for buttons and widgets, in touch mode and in mouse mode.

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

namespace Mirabon::LegacyGUIElements {
class GUIElementReplacement;
}
namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::Zovudedu::Input {

using Platform::Core::Rect;
using Platform::Core::Vector2;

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

    // Legacy GUI elements test points in platform pixels (origin bottom left, y up).
    static bool TestButtonDown(LegacyGUIElements::GUIElementReplacement& element);
    static bool TestButtonUp(LegacyGUIElements::GUIElementReplacement& element, bool _avoidDragEnd);
    // Through the object's texture replacement; false for a missing or inactive object.
    static bool TestButtonDown(const Platform::Engine::GameObject* object);
    static bool TestButtonUp(const Platform::Engine::GameObject* object);
    static bool HitTest(LegacyGUIElements::GUIElementReplacement& element, Vector2 platformPoint);
    // Device pixels (y down) to platform pixels (y up).
    static Vector2 ToPlatform(Vector2 screenPoint);

    // Phones and tablets read fingers; every other platform the mouse.
    static bool IsTouchPlatform();
};

} // namespace Mirabon::Zovudedu::Input

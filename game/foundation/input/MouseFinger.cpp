#include "game/foundation/input/MouseFinger.h"

#include "game/foundation/input/MouseController.h"
#include "platform/input/Input.h"

namespace Mirabon::Zovudedu::Input {

using Platform::Input::Touch;
using Platform::Input::TouchPhase;
using In = Platform::Input::Input;

namespace {

template <typename Pred>
bool AnyTouch(Pred pred)
{
    for (const Touch& t : In::touches()) {
        if (pred(t)) {
            return true;
        }
    }
    return false;
}

bool EndsADrag()
{
    const MouseController* mc = MouseController::Instance();
    return mc != nullptr && mc->m_CurrentEvt.m_Type == MouseController::Type::DragEnd;
}

} // namespace

bool MouseFinger::IsTouchPlatform()
{
#if defined(__ANDROID__)
    return true;
#else
    return false;
#endif
}

bool MouseFinger::IsTouchingSomething()
{
    if (m_IsMultiTouch && AnyTouch([](const Touch& t) { return t.phase == TouchPhase::Began; })) {
        return true;
    }
    return In::GetMouseButtonDown(0);
}

bool MouseFinger::TestButtonDown(const Rect& rect)
{
    if (m_IsMultiTouch) {
        return AnyTouch([&](const Touch& t) { return t.phase == TouchPhase::Began && rect.Contains(t.position); });
    }
    return In::GetMouseButtonDown(0) && rect.Contains(In::mousePosition());
}

bool MouseFinger::TestButtonUp(const Rect& rect, bool _avoidDragEnd)
{
    if (_avoidDragEnd && EndsADrag()) {
        return false;
    }
    if (m_IsMultiTouch) {
        return AnyTouch([&](const Touch& t) { return t.phase == TouchPhase::Ended && rect.Contains(t.position); });
    }
    return TestButtonUpNoMultiTouch(rect);
}

bool MouseFinger::TestButtonUpNoMultiTouch(const Rect& rect)
{
    return In::GetMouseButtonUp(0) && rect.Contains(In::mousePosition());
}

bool MouseFinger::TestButton(const Rect& rect)
{
    if (m_IsMultiTouch) {
        return AnyTouch([&](const Touch& t) { return t.phase != TouchPhase::Canceled && rect.Contains(t.position); });
    }
    return TestButtonNoMultiTouch(rect);
}

bool MouseFinger::TestButtonNoMultiTouch(const Rect& rect)
{
    return In::GetMouseButton(0) && rect.Contains(In::mousePosition());
}

bool MouseFinger::TestRect(const Rect& rect) { return !m_IsMultiTouch && rect.Contains(In::mousePosition()); }

} // namespace Mirabon::Zovudedu::Input

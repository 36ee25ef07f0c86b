/*
 * Answers whether the pointer went down, is held or went up inside an area, using the input state
 * of the current frame; nothing is stored between calls. m_IsMultiTouch picks the source: the
 * touch list, or mouse button 0 with its position. Rectangle tests compare device pixels directly,
 * while the tests of legacy elements first flip y through ToPlatform. The GameObject overloads
 * find the object's texture replacement and hand it to the element tests.
 */
#include "game/foundation/input/MouseFinger.h"

#include "game/foundation/input/MouseController.h"
#include "game/foundation/legacygui/GUITextureReplacement.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/screen/Screen.h"

#include <optional>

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

// Reads the controller's event as it stands at the moment of the call, so the answer is only as
// current as that event. Without a controller, no release counts as the end of a drag.
bool EndsADrag()
{
    const MouseController* mc = MouseController::Instance();
    return mc != nullptr && mc->m_CurrentEvt.m_Type == MouseController::Type::DragEnd;
}

// Stops at the first touch in the given phase, whatever its position. The element tests therefore
// ask about one finger only, whereas the rectangle tests accept a match from any finger in the
// list.
std::optional<Touch> FirstTouchIn(TouchPhase phase)
{
    for (const Touch& t : In::touches()) {
        if (t.phase == phase) {
            return t;
        }
    }
    return std::nullopt;
}

using LegacyGUIElements::GUIElementReplacement;
using LegacyGUIElements::GUITextureReplacement;

GUIElementReplacement* TextureOf(const Platform::Engine::GameObject* object)
{
    if (!object || object->IsDestroyed() || !object->activeInHierarchy()) {
        return nullptr;
    }
    return object->GetComponent<GUITextureReplacement>().get();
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
    // When no touch began, touch mode still goes on to the mouse button below.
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
        // Ended touches still match, so the frame of the release counts as pressed too; only
        // cancelled touches are left out.
        return AnyTouch([&](const Touch& t) { return t.phase != TouchPhase::Canceled && rect.Contains(t.position); });
    }
    return TestButtonNoMultiTouch(rect);
}

bool MouseFinger::TestButtonNoMultiTouch(const Rect& rect)
{
    return In::GetMouseButton(0) && rect.Contains(In::mousePosition());
}

bool MouseFinger::TestRect(const Rect& rect)
{
    return !m_IsMultiTouch && rect.Contains(In::mousePosition());
}

Vector2 MouseFinger::ToPlatform(Vector2 p)
{
    // With a screen height of 768, y 150 becomes 618. The same subtraction also converts back.
    return {p.x, static_cast<float>(Platform::Screen::Screen::height()) - p.y};
}

bool MouseFinger::HitTest(GUIElementReplacement& element, Vector2 platformPoint)
{
    return element.HitTest({platformPoint.x, platformPoint.y, 0.0f});
}

bool MouseFinger::TestButtonDown(GUIElementReplacement& element)
{
    if (m_IsMultiTouch) {
        const std::optional<Touch> t = FirstTouchIn(TouchPhase::Began);
        return t && HitTest(element, ToPlatform(t->position));
    }
    return In::GetMouseButtonDown(0) && HitTest(element, ToPlatform(In::mousePosition()));
}

bool MouseFinger::TestButtonUp(GUIElementReplacement& element, bool _avoidDragEnd)
{
    if (_avoidDragEnd && EndsADrag()) {
        return false;
    }
    if (m_IsMultiTouch) {
        const std::optional<Touch> t = FirstTouchIn(TouchPhase::Ended);
        return t && HitTest(element, ToPlatform(t->position));
    }
    return In::GetMouseButtonUp(0) && HitTest(element, ToPlatform(In::mousePosition()));
}

bool MouseFinger::TestButtonDown(const Platform::Engine::GameObject* object)
{
    GUIElementReplacement* element = TextureOf(object);
    return element && TestButtonDown(*element);
}

bool MouseFinger::TestButtonUp(const Platform::Engine::GameObject* object)
{
    GUIElementReplacement* element = TextureOf(object);
    // Callers of this overload get no choice: a release that ends a drag is always ignored.
    return element && TestButtonUp(*element, true);
}

} // namespace Mirabon::Zovudedu::Input

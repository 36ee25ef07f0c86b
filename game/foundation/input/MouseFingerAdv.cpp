/*
 * Follows one pointer through class-wide state: in touch mode InputButtonDown claims a new touch
 * as m_MasterFinger, and the position, held and release queries then look that finger up again in
 * the current touch list. In mouse mode the same queries read button 0 and leave the master finger
 * alone. InputPos also feeds the position history as a side effect. The slide reading keeps its
 * own finger in m_SlideID, so it can follow a different touch from the master.
 */
#include "game/foundation/input/MouseFingerAdv.h"

#include "game/foundation/input/MouseFinger.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/utilities/GeometryUtility.h"
#include "platform/core/StateReset.h"
#include "platform/input/Input.h"
#include "platform/screen/Screen.h"

#include <optional>

namespace Mirabon::Zovudedu::Input {

using Platform::Input::Touch;
using Utilities::GUIUtility;
using In = Platform::Input::Input;

namespace {

std::optional<Touch> FindTouch(int fingerId)
{
    // Negative ids mean that no finger is followed, so callers can pass m_MasterFinger or
    // m_SlideID without checking them first.
    if (fingerId < 0) {
        return std::nullopt;
    }
    for (const Touch& t : In::touches()) {
        if (t.fingerId == fingerId) {
            return t;
        }
    }
    return std::nullopt;
}

bool InAnyEventRect(Vector2 p)
{
    for (const Rect& r : MouseFingerAdv::m_LEventRect) {
        if (r.Contains(p)) {
            return true;
        }
    }
    return false;
}

bool IsHeldPhase(TouchPhase p)
{
    return p == TouchPhase::Stationary || p == TouchPhase::Moved;
}
bool IsGonePhase(TouchPhase p)
{
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}

} // namespace

Vector2 MouseFingerAdv::InputPos()
{
    if (!MouseFinger::m_IsMultiTouch) {
        const Vector2 p = In::mousePosition();
        // Mouse positions are recorded as Moved, whether or not the button is down.
        StoreTouchPos(p, TouchPhase::Moved);
        return p;
    }
    const std::optional<Touch> master = FindTouch(m_MasterFinger);
    if (!master) {
        // Nothing is added to the history here, so the (-1, -1) marker never appears in it as a
        // position.
        return {-1.0f, -1.0f};
    }
    StoreTouchPos(master->position, master->phase);
    return master->position;
}

bool MouseFingerAdv::InputButtonDown()
{
    if (!MouseFinger::m_IsMultiTouch) {
        return In::GetMouseButtonDown(0);
    }
    // A finger already claimed blocks new presses, even after it has lifted. Among these methods
    // only ResetStatics sets the id back to -1, so whoever handles the release must clear it
    // before the next press can register.
    if (m_MasterFinger != -1) {
        return false;
    }
    for (const Touch& t : In::touches()) {
        if (t.phase != TouchPhase::Began) {
            continue;
        }
        // Only the first new touch is considered, even when it lies outside.
        if (m_EventRectForced && !InAnyEventRect(t.position)) {
            return false;
        }
        m_MasterFinger = t.fingerId;
        return true;
    }
    return false;
}

// Searches on past new touches outside the rectangle, unlike the overload without one, and does
// not consult the event rectangles.
bool MouseFingerAdv::InputButtonDown(const Rect& rect)
{
    if (!MouseFinger::m_IsMultiTouch) {
        return In::GetMouseButtonDown(0) && rect.Contains(In::mousePosition());
    }
    if (m_MasterFinger != -1) {
        return false;
    }
    for (const Touch& t : In::touches()) {
        if (t.phase == TouchPhase::Began && rect.Contains(t.position)) {
            m_MasterFinger = t.fingerId;
            return true;
        }
    }
    return false;
}

bool MouseFingerAdv::InputButtonUp()
{
    if (!MouseFinger::m_IsMultiTouch) {
        return In::GetMouseButtonUp(0);
    }
    // Having no master counts as released here, so this can stay true frame after frame. The
    // rectangle overload needs a master that is ending in this very frame.
    if (m_MasterFinger == -1 || In::touchCount() == 0) {
        return true;
    }
    const std::optional<Touch> master = FindTouch(m_MasterFinger);
    return !master || IsGonePhase(master->phase);
}

bool MouseFingerAdv::InputButtonUp(const Rect& rect)
{
    if (!MouseFinger::m_IsMultiTouch) {
        return In::GetMouseButtonUp(0) && rect.Contains(In::mousePosition());
    }
    const std::optional<Touch> master = FindTouch(m_MasterFinger);
    return master && IsGonePhase(master->phase) && rect.Contains(master->position);
}

bool MouseFingerAdv::InputButton()
{
    if (!MouseFinger::m_IsMultiTouch) {
        return In::GetMouseButton(0);
    }
    const std::optional<Touch> master = FindTouch(m_MasterFinger);
    // The frame in which the touch begins does not count as held; that starts with the next
    // Stationary or Moved phase.
    return master && IsHeldPhase(master->phase);
}

bool MouseFingerAdv::InputButton(const Rect& rect)
{
    if (!MouseFinger::m_IsMultiTouch) {
        return In::GetMouseButton(0) && rect.Contains(In::mousePosition());
    }
    const std::optional<Touch> master = FindTouch(m_MasterFinger);
    return master && IsHeldPhase(master->phase) && rect.Contains(master->position);
}

bool MouseFingerAdv::CheckStillTouching(int fingerId)
{
    const std::optional<Touch> t = FindTouch(fingerId);
    return t && t->phase != TouchPhase::Canceled;
}

void MouseFingerAdv::SetLEventRect(const std::vector<Rect>& rects)
{
    // The old list is emptied before the new one is read, so rects must not be m_LEventRect
    // itself.
    m_LEventRect.clear();
    for (const Rect& r : rects) {
        // Growing comes before the conversion, so the margin is 20 units of the standard screen
        // and not 20 device pixels.
        m_LEventRect.push_back(GUIUtility::AdaptToScreenR(Utilities::GeometryUtility::ExpandRect(r, 20.0f), false));
    }
}

Vector2 MouseFingerAdv::GetTouchPosRatio()
{
    const float w = static_cast<float>(Platform::Screen::Screen::width());
    const float h = static_cast<float>(Platform::Screen::Screen::height());
    // Guards the divisions below; the centre of the screen is the answer whenever there is no
    // usable position.
    if (w <= 0.0f || h <= 0.0f) {
        return {0.5f, 0.5f};
    }
    if (MouseFinger::m_IsMultiTouch) {
        for (const Touch& t : In::touches()) {
            if (IsHeldPhase(t.phase)) {
                return {t.position.x / w, t.position.y / h};
            }
        }
        return {0.5f, 0.5f};
    }
    if (In::GetMouseButton(0)) {
        const Vector2 p = In::mousePosition();
        return {p.x / w, p.y / h};
    }
    return {0.5f, 0.5f};
}

int MouseFingerAdv::UpdateToucheSlide()
{
    const std::vector<Touch> touches = In::touches();
    if (m_SlideID == -1) {
        for (const Touch& t : touches) {
            if (t.phase == TouchPhase::Began) {
                // The loop does not stop here, so when several touches begin in one frame the last
                // in the list becomes the slide finger.
                m_SlideID = t.fingerId;
            }
        }
        return 0;
    }
    const std::optional<Touch> slide = FindTouch(m_SlideID);
    if (!slide || IsGonePhase(slide->phase)) {
        m_SlideID = -1;
    }
    return 0;
}

float MouseFingerAdv::getSlideValue()
{
    // Once the slide finger is gone, SlideValue keeps its last reading and that is returned again.
    if (const std::optional<Touch> slide = FindTouch(m_SlideID)) {
        // Kept in the y-up sense of the slide reading; the result is y down.
        SlideValue = -slide->deltaPosition.y;
    }
    return -SlideValue;
}

void MouseFingerAdv::StoreTouchPos(Vector2 point, TouchPhase phase)
{
    m_LTouchPosInfo.push_back({point, phase});
    // Each call adds one entry, so dropping the single oldest one is enough to hold the limit.
    if (static_cast<int>(m_LTouchPosInfo.size()) > kMaxTouchPos) {
        m_LTouchPosInfo.erase(m_LTouchPosInfo.begin());
    }
}

// These values must match the initialisers in the class, or a reset would leave a state different
// from a fresh start.
void MouseFingerAdv::ResetStatics()
{
    m_MasterFinger = -1;
    m_EventRectForced = false;
    m_LEventRect.clear();
    SlideValue = 0.0f;
    SlideStart = {0.0f, 0.0f};
    SlideEnd = {0.0f, 0.0f};
    m_SlideID = -1;
    m_NbTouchPos = 200;
    m_LTouchPosInfo.clear();
}

} // namespace Mirabon::Zovudedu::Input

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Input::MouseFingerAdv", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Input::MouseFingerAdv::ResetStatics(); });
} // namespace

// Sections of this file, in order:
//   names and the event record
//   life
//   the frame step
//   states
//   special move: pan and zoom
//   magnitudes and swipes
//   debug overlay

#include "game/foundation/input/MouseController.h"

#include "game/foundation/display/GUIDraw.h"
#include "game/foundation/input/MouseFinger.h"
#include "game/foundation/input/MouseFingerAdv.h"
#include "game/foundation/input/MouseMultiTouch.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "platform/core/Format.h"
#include "platform/core/StateReset.h"
#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/input/Input.h"
#include "platform/screen/Screen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Mirabon::Zovudedu::Input {

using Platform::Core::Time;
using Platform::Input::KeyCode;
using Utilities::GUIUtility;
using In = Platform::Input::Input;

namespace {

// The call is passed on every time; keeping a key from being reported twice is left to the hook.
// Without a hook, as after ResetStatics, the message is dropped.
void ReportOnce(const std::string& key, const std::string& message)
{
    if (MouseController::m_ReportOnce) {
        MouseController::m_ReportOnce(key, message);
    }
}

float Now()
{
    return Time::time();
}

std::string VecText(Vector2 v)
{
    return Platform::Core::Format("({0:F1}, {1:F1})", v.x, v.y);
}

Vector2 ScreenCentre()
{
    return {static_cast<float>(Platform::Screen::Screen::width()) / 2.0f,
            static_cast<float>(Platform::Screen::Screen::height()) / 2.0f};
}

Vector2 ToStd(Vector2 pixels)
{
    return GUIUtility::AdaptScreenToIpad(pixels, false);
}

// Unsigned angle between two directions in degrees, 0 when either is null.
float AngleDegrees(Vector2 a, Vector2 b)
{
    // One root of the multiplied squares gives the product of both lengths, which must not be 0
    // because it is divided by below.
    const float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (d < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the cosine of parallel directions just past 1, where acos would return
    // NaN.
    const float c = std::clamp(Vector2::Dot(a, b) / d, -1.0f, 1.0f);
    return std::acos(c) * 180.0f / std::numbers::pi_v<float>;
}

} // namespace

// --- names and the event record ---

std::string_view MouseController::TypeName(Type t)
{
    switch (t) {
    case Type::ClicDown:
        return "ClicDown";
    case Type::ClicUp:
        return "ClicUp";
    case Type::LongHold:
        return "LongHold";
    case Type::LongClic:
        return "LongClic";
    case Type::DragStart:
        return "DragStart";
    case Type::DragMove:
        return "DragMove";
    case Type::DragEnd:
        return "DragEnd";
    case Type::SpecialMove:
        return "SpecialMove";
    }
    return "?";
}

std::string_view MouseController::StateName(State s)
{
    switch (s) {
    case State::Waiting:
        return "Waiting";
    case State::AfterClic:
        return "AfterClic";
    case State::AfterFirstUp:
        return "AfterFirstUp";
    case State::Draging:
        return "Draging";
    case State::DuringLongClic:
        return "DuringLongClic";
    case State::SpecialMove:
        return "SpecialMove";
    }
    return "?";
}

// The result is -1 until the drag has ended. A drag started at 2.0 s and ended at 2.5 s gives 0.5.
float MouseController::Evt::GetDragTime() const
{
    return m_Type == Type::DragEnd ? m_DragEndTime - m_DragStartTime : -1.0f;
}

std::string MouseController::Evt::ToString() const
{
    return Platform::Core::Format("Evt: {0} {1} {2} {3} {4}", m_Time, m_FingerID, StateName(m_State), TypeName(m_Type),
                                  VecText(m_MousePos));
}

// --- life ---

MouseController::MouseController() : mouseMultiTouch(std::make_shared<MouseMultiTouch>()) {}

MouseController::~MouseController()
{
    // Only the registered instance clears the pointer, so an older controller that goes away later
    // does not unregister its successor.
    if (s_Instance == this) {
        s_Instance = nullptr;
    }
}

// The newest controller to wake becomes the shared instance. Its distances are given in standard
// units and turned into pixels here: with a width factor of 2, a drag starts beyond 20 pixels and
// two clicks pair up within 90. They are not recomputed in Update, so they keep the screen size of
// this moment.
void MouseController::Awake()
{
    MouseFinger::m_IsMultiTouch = MouseFinger::IsTouchPlatform();
    MouseFingerAdv::m_EventRectForced = false;
    m_ThresholdMovement = 10.0f * GUIUtility::AdaptScreenWidthFactor();
    m_ThresholdDistDoubleClic = 45.0f * GUIUtility::AdaptScreenWidthFactor();
    s_Instance = this;
}

void MouseController::OnDestroy()
{
    if (s_Instance == this) {
        s_Instance = nullptr;
    }
}

// Covers class-wide state only: the current event and the drag counters of a live controller stay
// as they are, and so do the zoom factor and position held by GUIUtility.
void MouseController::ResetStatics()
{
    s_Instance = nullptr;
    m_ConserveGUIRatio = true;
    m_ReportOnce = nullptr;
    m_SwipeMaxDuration = 0.2f;
    m_SwipeMaxDuration_Soft = 1.0f;
    m_SwipeType = SwipeType::None;
    m_SwipeDirection = SwipeDirection::None;
    SwipeDist = 150.0f;
    m_ZoomFactorInitial = 0.0f;
    m_ZoomPosInitial = {0.0f, 0.0f};
    m_ZoomControl = false;
    m_MoveControl = false;
    m_ZoomPosChanged = false;
    m_ZoomFactorChanged = false;
    m_SpecialMoveMouseInput = 2;
    m_SpecialMoveNbrTouch = 2;
    MouseFinger::m_IsMultiTouch = false;
    MouseFingerAdv::ResetStatics();
}

// --- the frame step ---

void MouseController::Update()
{
    // Touches are refreshed first because the pointer and the gestures below read them. The
    // pointer follows, then the handler for the current state, then the swipe check and the copy
    // for the next frame. Mouse mode zooms here in whatever state it is, while touch mode zooms
    // only during a special move.
    const bool touchMode = MouseFinger::m_IsMultiTouch;
    if (touchMode) {
        mouseMultiTouch->Update();
    }
    // Both flags describe this frame alone. They have to be cleared before Zoom, which may raise
    // them again.
    m_ZoomPosChanged = false;
    m_ZoomFactorChanged = false;
    if (!touchMode) {
        GUIUtility::zoomFactor = Zoom();
    }

    if (!touchMode ||
        (MouseFingerAdv::m_MasterFinger != -1 && MouseFingerAdv::CheckStillTouching(MouseFingerAdv::m_MasterFinger))) {
        RefreshPointer();
    } else {
        // With no live master finger the pointer stays where it was, but last frame's event must
        // not be seen a second time.
        m_DoEmit = false;
    }

    switch (m_CurrentEvt.m_State) {
    case State::Waiting:
        if (touchMode) {
            // Dropped before the handler looks for a new press, so the finger of a finished
            // gesture is not carried into the next one.
            MouseFingerAdv::m_MasterFinger = -1;
        }
        HandleWaiting();
        break;
    case State::AfterClic:
        HandleAfterClic();
        break;
    case State::Draging:
        HandleDraging();
        break;
    case State::DuringLongClic:
    case State::AfterFirstUp:
        break;
    case State::SpecialMove:
        HandleSpecialMove();
        break;
    }

    // The count rises with each sudden rise in drag speed. The first sample of a drag always
    // counts, as the average is still 0, so one alone means a swipe only if the drag ends while it
    // still stands. From two on, the callback runs in each frame until the count falls back.
    if (m_AccFrameCount > 1 || (m_AccFrameCount == 1 && m_CurrentEvt.m_Type == Type::DragEnd)) {
        m_OnSwipe.Invoke();
    }
    // Copied last, so that in the next frame HandleDraging and Translate can measure movement
    // against this frame's final positions.
    m_LastEvent = m_CurrentEvt.Clone();
}

void MouseController::RefreshPointer()
{
    // A drag refreshes its own position. A drag that a consumer dropped (state set
    // to Waiting) is refreshed again, so it neither re-emits nor keeps a stale position.
    if (m_CurrentEvt.m_Type == Type::DragMove && m_CurrentEvt.m_State == State::Draging) {
        return;
    }
    // An event is shown for one frame: the flag goes down here and the state handler raises it
    // again if there is something to tell.
    m_DoEmit = false;
    m_CurrentEvt.m_MousePos = MouseFingerAdv::InputPos();
    m_CurrentEvt.m_RealPos = GUIUtility::AdaptScreenToReal(m_CurrentEvt.m_MousePos);
    m_CurrentEvt.m_RecordTime = Now();
}

Vector2 MouseController::PointerPos() const
{
    if (MouseFinger::m_IsMultiTouch && !MouseFingerAdv::CheckStillTouching(MouseFingerAdv::m_MasterFinger)) {
        // A finger the platform stopped reporting leaves the pointer where it was,
        // not at the (-1, -1) placeholder.
        return m_CurrentEvt.m_MousePos;
    }
    return MouseFingerAdv::InputPos();
}

bool MouseController::HasMovedEnough() const
{
    // Straight distance from the press in pixels, not the path travelled. Exactly at the threshold
    // still counts as a click.
    return Vector2::Distance(m_CurrentEvt.m_MouseStartPos, m_CurrentEvt.m_MousePos) > m_ThresholdMovement;
}

bool MouseController::IsADoubleClic_LL(const Evt& e) const
{
    if (e.m_Type != Type::ClicUp && e.m_Type != Type::DragEnd) {
        return false;
    }
    // The stored position is where the previous click was pressed, but the stored time is when it
    // was released, so the delay runs from release to release.
    return Vector2::Distance(e.m_MouseStartPos, m_ScreenLastPosClicDown) < m_ThresholdDistDoubleClic &&
           Now() - m_LastCliclDownTimer < m_DelayBefore2Clic;
}

// --- states ---

void MouseController::HandleWaiting()
{
    // Clears what the last gesture left behind. The double-click mark is therefore up only from
    // the release to the next waiting frame, and a cancel request does not reach the next drag.
    m_CancelCurrentDrag = false;
    m_AccAverage = 0.0f;
    m_AccFrameCount = 0;
    m_LAcc.clear();
    m_IsADoubleClic = false;

    // Tested before the press, so a pan or zoom beginning in the same frame wins and no ClicDown
    // is emitted.
    if (WaitSpecialMove()) {
        return;
    }
    if (!MouseFingerAdv::InputButtonDown()) {
        return;
    }
    Evt& e = m_CurrentEvt;
    // Without a master finger RefreshPointer was skipped this frame, so the stored position may
    // still be that of an earlier touch.
    if (MouseFinger::m_IsMultiTouch) {
        e.m_MousePos = MouseFingerAdv::InputPos();
        e.m_RealPos = GUIUtility::AdaptScreenToReal(e.m_MousePos);
    }
    e.m_MouseStartPos = e.m_MousePos;
    e.m_StartRealPos = GUIUtility::AdaptScreenToReal(e.m_MouseStartPos);
    e.m_Time = Now();
    e.m_State = State::AfterClic;
    e.m_Type = Type::ClicDown;
    m_DoEmit = true;
}

void MouseController::HandleAfterClic()
{
    // A press can still turn into a pan or zoom, for instance when a second finger lands; it then
    // gets no ClicUp. Once the state is Draging this is no longer checked.
    if (WaitSpecialMove()) {
        return;
    }
    Evt& e = m_CurrentEvt;
    const float now = Now();
    if (MouseFingerAdv::InputButtonUp()) {
        // A hold that was already announced ends as LongClic, whatever the distance, and is not
        // remembered for double clicks.
        if (e.m_Type == Type::LongHold) {
            e.m_Type = Type::LongClic;
        } else if (HasMovedEnough()) {
            // Released in the frame the press first moved: a click where it ended.
            e.m_Type = Type::ClicUp;
            e.m_DragStartTime = now;
            e.m_DragEndTime = now;
            m_IsDragPause = false;
            m_AccAverage = 0.0f;
        } else {
            e.m_Type = Type::ClicUp;
            e.m_Time = now;
            // Compared before the two lines below overwrite the previous click. As each click
            // replaces the memory, a quick third click forms a double click with the second.
            m_IsADoubleClic = IsADoubleClic_LL(e);
            m_ScreenLastPosClicDown = e.m_MouseStartPos;
            m_LastCliclDownTimer = now;
        }
        e.m_State = State::Waiting;
        m_DoEmit = true;
        return;
    }
    // This frame emits DragStart only; the DragMove events begin with the next one. It also
    // applies after a LongHold, so a held press can still become a drag.
    if (HasMovedEnough()) {
        m_LAcc.clear();
        m_IsDragPause = false;
        m_DragDist = 0.0f;
        e.m_Type = Type::DragStart;
        e.m_DragStartTime = now;
        e.m_State = State::Draging;
        m_DoEmit = true;
        return;
    }
    // The press time is not moved on, so LongHold is emitted again in each further frame while the
    // pointer stays down and near its start.
    if (now - e.m_Time > m_DelayBeforeLongHold) {
        e.m_Type = Type::LongHold;
        m_DoEmit = true;
    }
}

void MouseController::HandleDraging()
{
    Evt& e = m_CurrentEvt;
    m_DoEmit = true;

    // Path length; the first frame adds the movement that started the drag.
    const Vector2 p = PointerPos();
    if (m_DragDist == 0.0f) {
        m_DragDist += Vector2::Distance(e.m_MouseStartPos, e.m_MousePos);
    }
    m_DragDist += Vector2::Distance(e.m_MousePos, p);
    e.m_MousePos = p;
    e.m_RealPos = GUIUtility::AdaptScreenToReal(p);
    e.m_Type = Type::DragMove;

    // Motion sample, in standard units, for the swipe and pause detectors.
    const Vector2 a = GUIUtility::AdaptRealToStd(e.m_RealPos);
    const Vector2 b = GUIUtility::AdaptRealToStd(m_LastEvent ? m_LastEvent->m_RealPos : e.m_RealPos);
    // Scaled by the frame time: at 0.02 s the factor is 2, so a move of 5 standard units gives a
    // sample of 10.
    const Vector2 s = (a - b) * (Time::deltaTime() * 100.0f);
    m_LAcc.push_back(s);
    m_Acceleration = s;
    const float len = s.magnitude();
    // Compared with the average of the earlier samples, since this one enters it only below. With
    // an average of 2, a sample of 12 counts and one of 11 does not. Once two have counted, a
    // sample under 0.8 drops the count to 0.
    if (len >= 6.0f * m_AccAverage) {
        ++m_AccFrameCount;
    } else if (m_AccFrameCount > 1 && len < m_AccAverage / 2.5f) {
        m_AccFrameCount = 0;
    }
    float sum = 0.0f;
    for (const Vector2& v : m_LAcc) {
        sum += v.magnitude();
    }
    m_AccAverage = m_LAcc.empty() ? 0.0f : sum / static_cast<float>(m_LAcc.size());

    // Pause.
    if (m_Acceleration.magnitude() <= 3.0f) {
        // A second slow sample with no quick one in between marks a pause. That withdraws a swipe
        // in the making and restarts the average from an empty list. At 0.02 s a frame, slow means
        // at most 1.5 standard units of movement.
        ++m_DragPauseFrameCount;
        if (m_DragPauseFrameCount >= 2) {
            m_AccFrameCount = 0;
            m_IsDragPause = true;
            m_LAcc.clear();
        }
    } else {
        m_DragPauseFrameCount = 0;
        m_IsDragPause = false;
    }

    // A cancelled drag ends with the same DragEnd as a released one. m_AccFrameCount is left alone
    // here, because Update still needs it to recognise a swipe in this very frame; HandleWaiting
    // clears it afterwards.
    if (MouseFingerAdv::InputButtonUp() || m_CancelCurrentDrag) {
        e.m_Type = Type::DragEnd;
        e.m_DragEndTime = Now();
        m_AccAverage = 0.0f;
        m_IsDragPause = false;
        m_Acceleration = {0.0f, 0.0f};
        e.m_State = State::Waiting;
    }
}

void MouseController::CancelDrag()
{
    // Only a request: the drag ends at the next HandleDraging, which still updates the position.
    // In the DragStart frame the type is not yet DragMove and the call does nothing.
    if (m_CurrentEvt.m_Type == Type::DragMove) {
        m_CancelCurrentDrag = true;
    }
}

// --- special move: pan and zoom ---

bool MouseController::IsMoveControlKeyPressed()
{
    return In::GetKey(KeyCode::LeftArrow) || In::GetKey(KeyCode::RightArrow) || In::GetKey(KeyCode::UpArrow) ||
           In::GetKey(KeyCode::DownArrow);
}

bool MouseController::SpecialMoveHolds() const
{
    if (MouseFinger::m_IsMultiTouch) {
        // The number must match exactly: with the setting at 2, a third finger ends the hold.
        return mouseMultiTouch->m_NbrTouch == m_SpecialMoveNbrTouch;
    }
    return In::GetMouseButton(m_SpecialMoveMouseInput);
}

void MouseController::SetSpecialMovePos()
{
    Evt& e = m_CurrentEvt;
    if (MouseFinger::m_IsMultiTouch) {
        e.m_MousePos = mouseMultiTouch->GetMousePos();
        e.m_RealPos = mouseMultiTouch->GetRealPos();
    } else {
        e.m_MousePos = MouseFingerAdv::InputPos();
        e.m_RealPos = GUIUtility::AdaptScreenToReal(e.m_MousePos);
    }
}

// Enters the special move from a waiting or pressed state and runs its first step at once. A true
// result tells the caller to leave its own event handling for this frame.
bool MouseController::WaitSpecialMove()
{
    if (!SpecialMoveHolds() && !IsMoveControlKeyPressed()) {
        return false;
    }
    Evt& e = m_CurrentEvt;
    e.m_State = State::SpecialMove;
    e.m_Type = Type::SpecialMove;
    SetSpecialMovePos();
    e.m_MouseStartPos = e.m_MousePos;
    e.m_StartRealPos = GUIUtility::AdaptScreenToReal(e.m_MouseStartPos);
    // Must follow the new position and precede the first step. It makes the last event equal to
    // the current one, so the first pan is zero instead of a jump from the old pointer position.
    ZoomStart();
    e.m_Time = Now();
    HandleSpecialMove();
    return true;
}

void MouseController::ZoomStart()
{
    // A pinch is measured against this factor for as long as the gesture lasts.
    m_ZoomStart = GUIUtility::zoomFactor;
    m_LastEvent = m_CurrentEvt.Clone();
}

// The button or fingers take precedence over the arrow keys. While either keeps the move going
// nothing is emitted; consumers get a single SpecialMove event, with the state already back at
// Waiting, when it ends.
void MouseController::HandleSpecialMove()
{
    if (SpecialMoveHolds()) {
        SetSpecialMovePos();
        UpdateZoom();
        return;
    }
    if (IsMoveControlKeyPressed() && m_MoveControl) {
        // 350 units a second, so 7 in a frame of 0.02 s. Opposite keys held together cancel out.
        const float step = 350.0f * Time::deltaTime();
        Vector2& c = GUIUtility::zoomPosition;
        if (In::GetKey(KeyCode::LeftArrow)) {
            c.x += step;
        }
        if (In::GetKey(KeyCode::RightArrow)) {
            c.x -= step;
        }
        if (In::GetKey(KeyCode::UpArrow)) {
            c.y += step;
        }
        if (In::GetKey(KeyCode::DownArrow)) {
            c.y -= step;
        }
        m_ZoomPosChanged = true;
        LimitZoomPos();
        // Mouse mode already applied this frame's wheel and page keys.
        if (MouseFinger::m_IsMultiTouch) {
            GUIUtility::zoomFactor = Zoom();
        }
        return;
    }
    m_DoEmit = true;
    m_CurrentEvt.m_State = State::Waiting;
}

void MouseController::UpdateZoom()
{
    // In touch mode the pan is thus divided by the factor from before this frame's pinch, and the
    // pinch then pivots around the panned position.
    Translate();
    // Mouse mode already applied this frame's wheel and page keys.
    if (MouseFinger::m_IsMultiTouch) {
        GUIUtility::zoomFactor = Zoom();
    }
}

void MouseController::Translate()
{
    if (!m_MoveControl || !m_LastEvent) {
        return;
    }
    // Last minus current, so the view centre moves against the pointer and the board follows it.
    // At zoom 2, a move from x = 100 to 140 gives -40, which becomes -20 pixels before the change
    // to standard units.
    const Vector2 d = m_LastEvent->m_MousePos - m_CurrentEvt.m_MousePos;
    if (d.magnitude() == 0.0f || GUIUtility::zoomFactor <= 0.0f) {
        return;
    }
    m_ZoomPosChanged = true;
    GUIUtility::zoomPosition += ToStd(d / GUIUtility::zoomFactor);
    LimitZoomPos();
}

float MouseController::PinchZoom(bool& ok) const
{
    // Stays false on each early return, so the caller can tell the 0 that comes with it from a
    // real factor.
    ok = false;
    const auto& list = mouseMultiTouch->m_LTouch;
    if (list.size() < 2) {
        ReportOnce("ZoomNRE m_MouseMulti.m_LTouch.Count issue", "m_MouseMulti.m_LTouch has less than 2 elements");
        return 0.0f;
    }
    if (!list[0]) {
        ReportOnce("ZoomNRE m_MouseMulti.m_LTouch[0] null", "m_MouseMulti.m_LTouch[0] is null");
        return 0.0f;
    }
    if (!list[1]) {
        ReportOnce("ZoomNRE m_MouseMulti.m_LTouch[1] null", "m_MouseMulti.m_LTouch[1] is null");
        return 0.0f;
    }
    const MouseController::Evt& e0 = list[0]->m_CurrentEvt;
    const MouseController::Evt& e1 = list[1]->m_CurrentEvt;
    const float startDist = Vector2::Distance(e0.m_MouseStartPos, e1.m_MouseStartPos);
    if (startDist <= 1e-6f) {
        // Two fingers that started on the same pixel give no ratio to zoom by.
        return 0.0f;
    }
    ok = true;
    // The ratio is taken from the start of the gesture rather than frame by frame, so rounding
    // does not build up. From a factor of 1.5, fingers that began 200 apart and are now 300 apart
    // give 2.25.
    return m_ZoomStart * Vector2::Distance(e0.m_MousePos, e1.m_MousePos) / startDist;
}

// Returns the factor to use but does not store it: the caller must assign it to
// GUIUtility::zoomFactor. The zoom position, however, is already moved here to suit the new
// factor, so dropping the result would shift the board.
float MouseController::Zoom()
{
    const float f = GUIUtility::zoomFactor;
    if (!m_ZoomControl) {
        return f;
    }
    const float i = m_ZoomFactorInitial;
    // Written as a negation so that NaN is turned away too.
    if (!(i > 0.0f)) {
        // The limits are multiples of the level's initial factor: without one,
        // any zoom would collapse the board to a factor of 0.
        ReportOnce("Zoom m_ZoomFactorInitial", "zoom control needs an initial zoom factor above 0");
        return f;
    }

    float z = f;
    Vector2 pivot = m_CurrentEvt.m_MousePos;
    if (MouseFinger::m_IsMultiTouch) {
        bool ok = false;
        z = PinchZoom(ok);
        if (!ok) {
            // A missing second finger keeps the zoom rather than dropping it to the minimum.
            return f;
        }
    } else {
        z = f + In::mouseScrollDelta().y * m_WheelSensitivity;
        if (In::GetKey(KeyCode::PageUp)) {
            // One unit of zoom a second, on top of the wheel. The keys have no pointer position of
            // their own, so they zoom around the middle of the screen. Page up wins if both are
            // held.
            z += Time::deltaTime();
            pivot = ScreenCentre();
        } else if (In::GetKey(KeyCode::PageDown)) {
            z -= Time::deltaTime();
            pivot = ScreenCentre();
        }
    }
    // The comparisons in the limits below would let NaN through, and it would then stay in the
    // zoom factor.
    if (!std::isfinite(z)) {
        return f;
    }
    // The limits scale with the initial factor: if that is 0.5, a maximum of 3 stops the zoom at
    // 1.5.
    z = std::max(std::min(z, i * m_ZoomMax), i * m_ZoomMin);
    // Already at a limit, or no input: the position stays put and the change flag stays down.
    if (z == f) {
        return f;
    }
    m_ZoomFactorChanged = true;
    const Vector2 centre = ScreenCentre();
    // Finds the board point under the pivot at the old and the new factor and moves the centre by
    // the difference, which keeps that point under the pointer. If it reads x = 600 before and 500
    // after, the centre moves by 100.
    const Vector2 a = GUIUtility::AdaptScreenToReal_LL(pivot, {f, f}, GUIUtility::zoomPosition, centre);
    const Vector2 b = GUIUtility::AdaptScreenToReal_LL(pivot, {z, z}, GUIUtility::zoomPosition, centre);
    GUIUtility::zoomPosition += a - b;
    // Limited at the new factor, the one the board is about to show.
    LimitZoomPos(z);
    return z;
}

void MouseController::LimitZoomPos() const
{
    // Right only when the stored factor is current; Zoom passes its new one because the caller has
    // not stored it yet.
    LimitZoomPos(GUIUtility::zoomFactor);
}

void MouseController::LimitZoomPos(float f) const
{
    const float i = m_ZoomFactorInitial;
    const float w = static_cast<float>(Platform::Screen::Screen::width());
    const float h = static_cast<float>(Platform::Screen::Screen::height());
    // Each of these values is a divisor below.
    if (!(i > 0.0f) || !(f > 0.0f) || w <= 0.0f) {
        return;
    }
    // The smaller of the two factors sets the range. On a 1024 by 768 screen with an initial
    // factor of 1, zoom 2 lets the centre stray 512 sideways and 384 up or down; zoom 0.5 doubles
    // both.
    const float dx = std::max(512.0f / i, 512.0f / f);
    const float dy = std::max(512.0f * h / w / i, 512.0f * h / w / f);
    const Vector2 c0 = m_ZoomPosInitial;
    Vector2& c = GUIUtility::zoomPosition;
    c.x = std::min(std::max(c.x, c0.x - dx), c0.x + dx);
    c.y = std::min(std::max(c.y, c0.y - dy), c0.y + dy);
}

// --- magnitudes and swipes ---

float MouseController::GetRealMagnitude() const
{
    // Straight line from the press to the current point in board units, so moving the view during
    // a press can alter it. m_DragDist holds the path length instead.
    return Vector2::Distance(m_CurrentEvt.m_StartRealPos, m_CurrentEvt.m_RealPos);
}

float MouseController::GetScreenMagnitude() const
{
    return Vector2::Distance(m_CurrentEvt.m_MouseStartPos, m_CurrentEvt.m_MousePos);
}

float MouseController::GetStandardMagnitude() const
{
    // Both points are converted first, so the result can be compared with fixed distances whatever
    // the screen size.
    return Vector2::Distance(ToStd(m_CurrentEvt.m_MouseStartPos), ToStd(m_CurrentEvt.m_MousePos));
}

float MouseController::GetRealXMagnitude() const
{
    // The sideways part alone, without its sign; the direction of the movement is lost.
    return std::abs(m_CurrentEvt.m_StartRealPos.x - m_CurrentEvt.m_RealPos.x);
}

float MouseController::GetScreenXMagnitude() const
{
    return std::abs(m_CurrentEvt.m_MouseStartPos.x - m_CurrentEvt.m_MousePos.x);
}

float MouseController::GetStandardXMagnitude() const
{
    return std::abs(ToStd(m_CurrentEvt.m_MouseStartPos).x - ToStd(m_CurrentEvt.m_MousePos).x);
}

float MouseController::GetRealYMagnitude() const
{
    return std::abs(m_CurrentEvt.m_StartRealPos.y - m_CurrentEvt.m_RealPos.y);
}

float MouseController::GetScreenYMagnitude() const
{
    return std::abs(m_CurrentEvt.m_MouseStartPos.y - m_CurrentEvt.m_MousePos.y);
}

float MouseController::GetStandardYMagnitude() const
{
    return std::abs(ToStd(m_CurrentEvt.m_MouseStartPos).y - ToStd(m_CurrentEvt.m_MousePos).y);
}

// Stores the swipe type and direction even when it returns false, so both are overwritten by each
// call.
bool MouseController::HasSwipeTiming(const Evt& e)
{
    const Vector2 v = (e.m_StartRealPos - e.m_RealPos).normalized();
    // The vector runs from the current point back to the start, so an angle near 0 means movement
    // to the left and near 180 to the right. Going from (100, 100) to (200, 110) gives about 174
    // degrees: horizontal, Right. Between 55 and 125 is vertical, and the bands around 45 and 135
    // are diagonal.
    const float alpha = AngleDegrees(v, Vector2::right());
    const bool lowerY = e.m_RealPos.y <= e.m_StartRealPos.y;
    const bool lowerX = e.m_RealPos.x <= e.m_StartRealPos.x;
    if (std::abs(alpha - 90.0f) < 35.0f) {
        m_SwipeType = SwipeType::Vertical;
        m_SwipeDirection = lowerY ? SwipeDirection::Up : SwipeDirection::Down;
    } else if (alpha < 35.0f || std::abs(alpha - 180.0f) < 35.0f) {
        m_SwipeType = SwipeType::Horizontal;
        m_SwipeDirection = lowerX ? SwipeDirection::Left : SwipeDirection::Right;
    } else {
        m_SwipeType = SwipeType::Diagonal;
        if (!lowerY) {
            m_SwipeDirection = lowerX ? SwipeDirection::DownLeft : SwipeDirection::DownRight;
        } else {
            m_SwipeDirection = lowerX ? SwipeDirection::UpLeft : SwipeDirection::UpRight;
        }
    }
    // Counts from the event's time, normally the press, and measures in board units. Both limits
    // are inclusive: with the reset values, 1 second and a distance of 150 still pass.
    return Now() - e.m_Time <= m_SwipeMaxDuration_Soft && Vector2::Distance(e.m_RealPos, e.m_StartRealPos) <= SwipeDist;
}

// --- debug overlay ---

void MouseController::Draw() const
{
    using Platform::Gui::GUI;
    const Evt& e = m_CurrentEvt;
    auto label = [](float y, const std::string& text) {
        // Label positions are in standard units and scale with the screen.
        GUI::Label(GUIUtility::AdaptToScreenR({20.0f, y, 300.0f, 30.0f}, false), text);
    };
    auto yesNo = [](bool b) { return std::string(b ? "True" : "False"); };
    label(20.0f, "CurrentEvt DoEmit: " + yesNo(m_DoEmit));
    label(50.0f, "CurrentEvt State: " + std::string(StateName(e.m_State)));
    label(80.0f, "CurrentEvt Type: " + std::string(TypeName(e.m_Type)) + " DBC :" + yesNo(m_IsADoubleClic));
    label(110.0f, "CurrentEvt MousePos: " + VecText(e.m_MousePos));
    label(140.0f, "DragDist: " + Platform::Core::Format("{0}", m_DragDist));
    label(170.0f, "ZoomPos: " + VecText(GUIUtility::zoomPosition));
    GUI::Label(GUIUtility::AdaptToScreenR({0.0f, 200.0f, 500.0f, 500.0f}, false), mouseMultiTouch->ToString());
    // Drawn in raw screen pixels, like the pointer position itself, so the square stays 60 pixels
    // wide on any screen.
    Display::GUIDraw::DrawRect({e.m_MousePos.x - 30.0f, e.m_MousePos.y - 30.0f, 60.0f, 60.0f},
                               Platform::Core::Color::red());
    mouseMultiTouch->Draw();
}

} // namespace Mirabon::Zovudedu::Input

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Input::MouseController", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Input::MouseController::ResetStatics(); });
} // namespace

/*
 * Keeps what is held, pressed, released, touched, scrolled and typed in the current frame. Input
 * calls change this state during a frame, the query methods read it, and EndFrame then clears the
 * one-frame parts, so it has to run once per frame after the readers. Buttons and keys share the
 * Switch logic, and fingers follow the same idea with phases. A press and release that arrive
 * within one frame are spread over two, so a reader that looks once a frame still sees both.
 */
#include "platform/input/InputState.h"

#include <algorithm>

namespace Platform::Input {

void InputState::Switch::Press()
{
    if (releasePending) {
        // Pressed, released and pressed again within one frame: still held.
        releasePending = false;
        return;
    }
    // A repeated press of something already held gives no new down edge.
    if (held) {
        return;
    }
    held = true;
    down = true;
}

void InputState::Switch::Release()
{
    if (!held || releasePending) {
        return;
    }
    // Letting go at once would hide the press from this frame's readers. Press and release in
    // frame 1 therefore read as held and down in frame 1 and as up in frame 2.
    if (down) {
        releasePending = true;
        return;
    }
    held = false;
    up = true;
}

// The old edges are cleared first, so that the up set by a delayed release survives into the next
// frame and is cleared by the call after that.
void InputState::Switch::EndFrame()
{
    down = false;
    up = false;
    if (releasePending) {
        releasePending = false;
        held = false;
        up = true;
    }
}

void InputState::PressMouseButton(int button)
{
    if (button >= 0 && button < kMouseButtonCount) {
        m_Buttons[static_cast<std::size_t>(button)].Press();
    }
}

void InputState::ReleaseMouseButton(int button)
{
    if (button >= 0 && button < kMouseButtonCount) {
        m_Buttons[static_cast<std::size_t>(button)].Release();
    }
}

bool InputState::MouseButton(int button) const
{
    // The range test comes first and guards the array access; an unknown button reads as not held.
    return button >= 0 && button < kMouseButtonCount && m_Buttons[static_cast<std::size_t>(button)].held;
}

bool InputState::MouseButtonDown(int button) const
{
    return button >= 0 && button < kMouseButtonCount && m_Buttons[static_cast<std::size_t>(button)].down;
}

bool InputState::MouseButtonUp(int button) const
{
    return button >= 0 && button < kMouseButtonCount && m_Buttons[static_cast<std::size_t>(button)].up;
}

// The pointer goes into m_Fingers, so do not keep it across a call that adds or removes fingers.
InputState::Finger* InputState::LiveFinger(PointerSource source)
{
    for (Finger& f : m_Fingers) {
        if (f.source == source && f.Live()) {
            return &f;
        }
    }
    return nullptr;
}

const InputState::Finger* InputState::LiveFinger(PointerSource source) const
{
    for (const Finger& f : m_Fingers) {
        if (f.source == source && f.Live()) {
            return &f;
        }
    }
    return nullptr;
}

// Gives -1 if the source has no live finger; real ids start at 0.
int InputState::FingerIdOf(PointerSource source) const
{
    const Finger* f = LiveFinger(source);
    return f ? f->touch.fingerId : -1;
}

// Finds the lowest id not in use: with 0 and 2 taken it gives 1. The search ends because the list
// of fingers is finite.
int InputState::FreeFingerId() const
{
    // Fingers ending this frame still hold their id until they are dropped.
    for (int id = 0;; ++id) {
        const bool used =
            std::any_of(m_Fingers.begin(), m_Fingers.end(), [id](const Finger& f) { return f.touch.fingerId == id; });
        if (!used) {
            return id;
        }
    }
}

int InputState::BeginFinger(PointerSource source, Core::Vector2 position)
{
    if (Finger* existing = LiveFinger(source)) {
        // A second down without an up: the platform lost the up; treat it as a move.
        MoveFinger(source, position);
        return existing->touch.fingerId;
    }
    Finger f;
    f.source = source;
    f.touch.fingerId = FreeFingerId();
    f.touch.position = position;
    f.touch.phase = TouchPhase::Began;
    m_Fingers.push_back(f);
    return f.touch.fingerId;
}

void InputState::MoveFinger(PointerSource source, Core::Vector2 position)
{
    Finger* f = LiveFinger(source);
    if (!f || f->touch.position == position) {
        return;
    }
    if (f->touch.phase != TouchPhase::Began) {
        // A finger that began this frame has no previous position to move from.
        f->touch.deltaPosition += position - f->touch.position;
        f->touch.phase = TouchPhase::Moved;
    }
    f->touch.position = position;
}

// A finger that began in this frame keeps its Began phase until the frame is over, and EndFrame
// then puts the pending phase in place. Otherwise a quick tap would never show as begun.
void InputState::FinishFinger(Finger& f, TouchPhase phase)
{
    if (f.touch.phase == TouchPhase::Began) {
        f.endPending = true;
        f.pendingPhase = phase;
    } else {
        f.touch.phase = phase;
    }
}

void InputState::EndFinger(PointerSource source, Core::Vector2 position)
{
    if (Finger* f = LiveFinger(source)) {
        // Moves first, so that the last stretch is in the position and delta. This may set the
        // phase to Moved, which the next call replaces.
        MoveFinger(source, position);
        FinishFinger(*f, TouchPhase::Ended);
    }
}

void InputState::CancelFinger(PointerSource source)
{
    if (Finger* f = LiveFinger(source)) {
        FinishFinger(*f, TouchPhase::Canceled);
    }
}

void InputState::PressKey(KeyCode key)
{
    const int i = static_cast<int>(key);
    // KeyCode::None and values outside the table are ignored, so callers need not check a key
    // first.
    if (key != KeyCode::None && i > 0 && i < kKeyCodeCount) {
        m_Keys[static_cast<std::size_t>(i)].Press();
    }
}

void InputState::ReleaseKey(KeyCode key)
{
    const int i = static_cast<int>(key);
    if (key != KeyCode::None && i > 0 && i < kKeyCodeCount) {
        m_Keys[static_cast<std::size_t>(i)].Release();
    }
}

// Gives null for the same keys that PressKey ignores; the queries turn that into false.
const InputState::Switch* InputState::SwitchAt(const std::array<Switch, kKeyCodeCount>& keys, KeyCode key)
{
    const int i = static_cast<int>(key);
    return i > 0 && i < kKeyCodeCount ? &keys[static_cast<std::size_t>(i)] : nullptr;
}

bool InputState::Key(KeyCode key) const
{
    const Switch* s = SwitchAt(m_Keys, key);
    return s && s->held;
}

bool InputState::KeyDown(KeyCode key) const
{
    const Switch* s = SwitchAt(m_Keys, key);
    return s && s->down;
}

bool InputState::KeyUp(KeyCode key) const
{
    const Switch* s = SwitchAt(m_Keys, key);
    return s && s->up;
}

// Counts mouse buttons as keys too, but not fingers.
bool InputState::AnyKey() const
{
    return std::any_of(m_Keys.begin(), m_Keys.end(), [](const Switch& s) { return s.held; }) ||
           std::any_of(m_Buttons.begin(), m_Buttons.end(), [](const Switch& s) { return s.held; });
}

bool InputState::AnyKeyDown() const
{
    return std::any_of(m_Keys.begin(), m_Keys.end(), [](const Switch& s) { return s.down; }) ||
           std::any_of(m_Buttons.begin(), m_Buttons.end(), [](const Switch& s) { return s.down; });
}

Touch InputState::GetTouch(int index) const
{
    // An index out of range gives a default Touch, so a stale index does no harm.
    if (index < 0 || index >= TouchCount()) {
        return Touch{};
    }
    return m_Fingers[static_cast<std::size_t>(index)].touch;
}

std::vector<Touch> InputState::Touches() const
{
    std::vector<Touch> out;
    out.reserve(m_Fingers.size());
    for (const Finger& f : m_Fingers) {
        out.push_back(f.touch);
    }
    return out;
}

// What was pressed or began in this very frame still reads as held or begun until EndFrame, since
// the usual delayed release applies. Fingers are canceled, not ended, so a reader can tell this
// from a real lift. Scroll and text stay as they are.
void InputState::ReleaseAll()
{
    for (Switch& s : m_Buttons) {
        s.Release();
    }
    for (Switch& s : m_Keys) {
        s.Release();
    }
    for (Finger& f : m_Fingers) {
        if (f.Live()) {
            FinishFinger(f, TouchPhase::Canceled);
        }
    }
}

void InputState::EndFrame()
{
    for (Switch& s : m_Buttons) {
        s.EndFrame();
    }
    for (Switch& s : m_Keys) {
        s.EndFrame();
    }
    m_Scroll = {};
    m_Text.clear();

    // Must come before the loop below, which gives delayed fingers their final phase. In the other
    // order a tap would be dropped before a reader saw it end: it is Began in frame 1, Ended in
    // frame 2 and gone in frame 3.
    std::erase_if(m_Fingers, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (Finger& f : m_Fingers) {
        f.touch.deltaPosition = {};
        if (f.endPending) {
            f.endPending = false;
            f.touch.phase = f.pendingPhase;
        } else {
            // Fingers that began or moved count as resting until the next move.
            f.touch.phase = TouchPhase::Stationary;
        }
    }
}

// Drops everything at once: no up edges and no Ended or Canceled phases are reported, unlike with
// ReleaseAll.
void InputState::Clear()
{
    *this = InputState{};
}

} // namespace Platform::Input

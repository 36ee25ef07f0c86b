/*
 * Tracks each finger on its own and turns its touch phases into mouse-style events. Once per frame
 * Update takes one snapshot of the touches, adds an MTouch for each unknown finger, lets every
 * MTouch work out its event from that snapshot and its previous event, and drops those marked
 * m_KillMe. The position getters, ToString and Draw then read the list as the last Update left it.
 */
#include "game/foundation/input/MouseMultiTouch.h"

#include "game/foundation/display/GUIDraw.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "platform/core/Format.h"
#include "platform/input/Input.h"

#include <algorithm>

namespace Mirabon::Zovudedu::Input {

using Platform::Input::Touch;
using Platform::Input::TouchPhase;
using Type = MouseController::Type;
using Utilities::GUIUtility;

// Indexed by finger id, so the size of this table also limits which fingers Draw shows. Entries 4
// and 9 are the same grey.
const std::array<Platform::Core::Color, 10> MouseMultiTouch::m_LCol{{
    {0.0f, 0.0f, 0.0f, 1.0f},
    {0.0f, 0.0f, 1.0f, 1.0f},
    {0.0f, 1.0f, 1.0f, 1.0f},
    {0.0f, 1.0f, 0.0f, 1.0f},
    {0.5f, 0.5f, 0.5f, 1.0f},
    {1.0f, 1.0f, 1.0f, 1.0f},
    {1.0f, 0.9215686f, 0.0156863f, 1.0f},
    {1.0f, 0.0f, 1.0f, 1.0f},
    {1.0f, 0.0f, 0.0f, 1.0f},
    {0.5f, 0.5f, 0.5f, 1.0f},
}};

namespace {
std::string VecText(Vector2 v)
{
    return Platform::Core::Format("({0:F1}, {1:F1})", v.x, v.y);
}
} // namespace

MouseMultiTouch::MTouch::MTouch(const Touch& touch) : m_Touch(touch), m_ID(touch.fingerId) {}

// Advances one finger by a frame, with m_DoEmit telling whether its event is new. A tap runs
// ClicUp and then goes without a further event; a drag runs ClicUp, DragStart, DragMove and
// DragEnd, and the finger goes one update later.
void MouseMultiTouch::MTouch::Update(const std::vector<Touch>& touches)
{
    const auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == m_ID; });
    if (it == touches.end()) {
        m_KillMe = true;
        return;
    }
    m_Touch = *it;
    // Must come before the switch, which decides by the previous type and overwrites the current
    // one.
    m_PrecEvt = m_CurrentEvt;
    m_DoEmit = false;

    const Type prev = m_PrecEvt.m_Type;
    switch (m_Touch.phase) {
    case TouchPhase::Began:
        m_CurrentEvt.m_Type = Type::ClicUp;
        m_DoEmit = true;
        break;
    case TouchPhase::Moved:
        m_CurrentEvt.m_Type = m_IsDraging ? Type::DragMove : Type::DragStart;
        m_IsDraging = true;
        m_DoEmit = true;
        break;
    case TouchPhase::Stationary:
        if (m_IsDraging) {
            // A finger that pauses during a drag keeps the type DragMove without emitting, so
            // lifting it from rest still leads to DragEnd.
            m_CurrentEvt.m_Type = Type::DragMove;
        } else if (prev == Type::ClicUp) {
            m_CurrentEvt.m_Type = Type::LongClic;
            m_DoEmit = true;
        }
        break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        // A drag that lifts right after its first movement still ends as a drag.
        if (prev == Type::DragMove || prev == Type::DragStart) {
            m_CurrentEvt.m_Type = Type::DragEnd;
            m_DoEmit = true;
        } else {
            // Also reached in the update after a DragEnd if the touch is still listed, so a drag
            // cannot end twice.
            m_KillMe = true;
            return;
        }
        break;
    }

    m_CurrentEvt.m_MousePos = m_Touch.position;
    m_CurrentEvt.m_RealPos = GUIUtility::AdaptScreenToReal(m_CurrentEvt.m_MousePos);
    // The start is set when the finger goes down and again at the first movement: down at x 100
    // and first moved to 110, the drag starts at 110. DragMove and DragEnd leave it as it is.
    if (m_CurrentEvt.m_Type == Type::DragStart || m_CurrentEvt.m_Type == Type::ClicUp) {
        m_CurrentEvt.m_MouseStartPos = m_CurrentEvt.m_MousePos;
        m_CurrentEvt.m_StartRealPos = m_CurrentEvt.m_RealPos;
    }
}

std::string MouseMultiTouch::MTouch::ToString() const
{
    return Platform::Core::Format(
        "Finger : {0}-\tCurrentEvt : {1}-\tPrecEvt : {2}-\tDoEmit : {3}-\tMousePos : {4}-\tMouseStartPos : {5}", m_ID,
        MouseController::TypeName(m_CurrentEvt.m_Type), MouseController::TypeName(m_PrecEvt.m_Type),
        m_DoEmit ? "True" : "False", VecText(m_CurrentEvt.m_MousePos), VecText(m_CurrentEvt.m_MouseStartPos));
}

void MouseMultiTouch::Update()
{
    // Both loops work on this one copy, so a finger added by the first is found by the second and
    // has its event within the same call.
    const std::vector<Touch> touches = Platform::Input::Input::touches();
    for (const Touch& t : touches) {
        if (t.fingerId >= 0 && !ContainTouch(t.fingerId)) {
            m_LTouch.push_back(std::make_shared<MTouch>(t));
        }
    }
    for (auto it = m_LTouch.begin(); it != m_LTouch.end();) {
        if (*it) {
            (*it)->Update(touches);
        }
        // Entries are erased only after their own update, so a finger that has just been marked is
        // already missing from m_NbrTouch below.
        if (!*it || (*it)->m_KillMe) {
            it = m_LTouch.erase(it);
        } else {
            ++it;
        }
    }
    m_NbrTouch = static_cast<int>(m_LTouch.size());
}

bool MouseMultiTouch::ContainTouch(int id) const
{
    return std::any_of(m_LTouch.begin(), m_LTouch.end(), [&](const auto& t) { return t && t->m_ID == id; });
}

namespace {
// Averages one position of the current events over the tracked fingers, skipping empty entries,
// and gives (0, 0) when there are none instead of dividing by zero. Fingers kept for their DragEnd
// still count.
template <typename Field>
Vector2 Mean(const std::vector<std::shared_ptr<MouseMultiTouch::MTouch>>& list, Field field)
{
    Vector2 sum;
    int n = 0;
    for (const auto& t : list) {
        if (t) {
            sum += field(t->m_CurrentEvt);
            ++n;
        }
    }
    return n == 0 ? Vector2{} : sum / static_cast<float>(n);
}
} // namespace

Vector2 MouseMultiTouch::GetMousePos() const
{
    return Mean(m_LTouch, [](const MouseController::Evt& e) { return e.m_MousePos; });
}

Vector2 MouseMultiTouch::GetMouseStartPos() const
{
    return Mean(m_LTouch, [](const MouseController::Evt& e) { return e.m_MouseStartPos; });
}

Vector2 MouseMultiTouch::GetRealPos() const
{
    return Mean(m_LTouch, [](const MouseController::Evt& e) { return e.m_RealPos; });
}

Vector2 MouseMultiTouch::GetStartRealPos() const
{
    return Mean(m_LTouch, [](const MouseController::Evt& e) { return e.m_StartRealPos; });
}

std::string MouseMultiTouch::ToString() const
{
    std::string s = Platform::Core::Format("--MultiTouch--  NbrT :{0}\n", m_NbrTouch);
    for (const auto& t : m_LTouch) {
        if (t) {
            s += '\t';
            s += t->ToString();
            s += '\n';
        }
    }
    return s;
}

void MouseMultiTouch::Draw() const
{
    for (const auto& t : m_LTouch) {
        // Ids outside the colour table are skipped, as they would index past its end.
        if (!t || t->m_ID < 0 || t->m_ID >= static_cast<int>(m_LCol.size())) {
            continue;
        }
        const Vector2 p = t->m_CurrentEvt.m_MousePos;
        // The square is 40 pixels wide, so 20 is taken off each axis to centre it on the finger.
        Display::GUIDraw::DrawRect({p.x - 20.0f, p.y - 20.0f, 40.0f, 40.0f}, m_LCol[static_cast<size_t>(t->m_ID)]);
    }
}

} // namespace Mirabon::Zovudedu::Input

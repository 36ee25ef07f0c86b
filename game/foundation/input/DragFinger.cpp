/*
 * Picks a finger out of the frame's touch list and tells when it lets go. FollowedFinger builds on
 * the static DragFinger queries: it takes a finger from Down, reads its position through Find and
 * asks LetGo whether the press is over. It keeps an id between calls, so Follow is meant to run
 * once a frame.
 */
#include "game/foundation/input/DragFinger.h"

#include "game/foundation/input/MouseFinger.h"
#include "platform/input/Input.h"

namespace Mirabon::Zovudedu::Input {

using Platform::Input::Touch;
using Platform::Input::TouchPhase;
using In = Platform::Input::Input;

namespace {

template <typename Pred>
int FirstBegan(Pred inside)
{
    if (!MouseFinger::m_IsMultiTouch) {
        return -1;
    }
    for (const Touch& t : In::touches()) {
        if (t.phase == TouchPhase::Began && inside(t.position)) {
            return t.fingerId;
        }
    }
    return -1;
}

} // namespace

std::optional<Touch> DragFinger::Find(int fingerId)
{
    for (const Touch& t : In::touches()) {
        if (t.fingerId == fingerId) {
            return t;
        }
    }
    return std::nullopt;
}

int DragFinger::Down()
{
    return FirstBegan([](Platform::Core::Vector2) { return true; });
}

int DragFinger::DownIn(const Platform::Core::Rect& area)
{
    return FirstBegan([&area](Platform::Core::Vector2 p) { return area.Contains(p); });
}

bool DragFinger::LetGo(int fingerId)
{
    if (!MouseFinger::m_IsMultiTouch) {
        return In::GetMouseButtonUp(0);
    }
    const std::optional<Touch> finger = Find(fingerId);
    // The test for an unreported finger comes first because the phase can only be read from one
    // that was found.
    return !finger || finger->phase == TouchPhase::Ended || finger->phase == TouchPhase::Canceled;
}

FollowedFinger::Step FollowedFinger::Follow()
{
    bool began = false;
    // Other fingers that go down while one is followed are ignored until it lets go.
    if (m_Id < 0) {
        m_Id = DragFinger::Down();
        if (m_Id < 0) {
            return Step::None;
        }
        began = true;
    }
    const std::optional<Touch> finger = DragFinger::Find(m_Id);
    // The position is taken before the release test, so a Lifted step already carries the point
    // where the finger left.
    if (finger) {
        m_At = finger->position;
    }
    if (!DragFinger::LetGo(m_Id)) {
        return began ? Step::Down : Step::Held;
    }
    // Freed before returning, so the next call can take a new finger.
    m_Id = -1;
    return finger && finger->phase == TouchPhase::Ended ? Step::Lifted : Step::Lost;
}

} // namespace Mirabon::Zovudedu::Input

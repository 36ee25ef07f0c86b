#pragma once
// The finger a drag follows in touch mode. Fingers do not move the mouse, so a drag
// that reads the mouse alone is dead there: it takes the finger that pressed, reads
// that finger's position, and lets go when that finger lifts, is cancelled or is
// gone. In mouse mode there is no finger (-1) and the primary button decides.

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/input/Touch.h"

#include <optional>

namespace Mirabon::Zovudedu::Input {

class DragFinger {
public:
    // The finger with this id as this frame reports it; none when it is not reported.
    static std::optional<Platform::Input::Touch> Find(int fingerId);
    // The first finger that went down this frame (anywhere, or inside the screen rect);
    // -1 when none did and in mouse mode.
    static int Down();
    static int DownIn(const Platform::Core::Rect& area);
    // The drag's pointer was let go this frame: the primary button released, or in
    // touch mode the finger lifted, cancelled or no longer reported.
    static bool LetGo(int fingerId);
};

// The finger one press follows in touch mode, from its going down to its letting go,
// and where it was last seen: a finger no longer reported stays there.
class FollowedFinger {
public:
    // None while no finger is followed; Down as the first finger goes down, which is
    // followed from then on; Held while it stays; Lifted when it lifts, Lost when it is
    // cancelled or no longer reported. Either of the last two ends the following.
    enum class Step { None, Down, Held, Lifted, Lost };
    Step Follow();
    Platform::Core::Vector2 Position() const { return m_At; }

private:
    int m_Id = -1;
    Platform::Core::Vector2 m_At;
};

} // namespace Mirabon::Zovudedu::Input

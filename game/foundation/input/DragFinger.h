#pragma once
// The finger a drag follows in touch mode. Fingers do not move the mouse, so a drag
// that reads the mouse alone is dead there: it takes the finger that pressed, reads
// that finger's position, and lets go when that finger lifts, is cancelled or is
// gone. In mouse mode there is no finger (-1) and the primary button decides.

#include "platform/core/Rect.h"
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

} // namespace Mirabon::Zovudedu::Input

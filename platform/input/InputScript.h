#pragma once
// A queue of scripted input, one step per frame: added to the frame loop, it plays
// the next step while the frame's events are pumped, so the whole frame reads it.
// Gestures are expanded into their frames when they are queued:
//   Click:     press | release
//   Drag:      press at from | `moves` frames of movement ending at to | release
//   TouchTap:  begin | end
//   TouchDrag: begin at from | `moves` frames of movement ending at to | end
//   Pinch:     two fingers begin on a horizontal line through the centre | `moves`
//              frames spreading or closing them to the end distance | both end
//   Key:       press | `holdFrames` - 1 held frames | release
// Frames that need no input (Wait) are steps too.

#include "platform/core/FrameLoop.h"
#include "platform/core/Vector2.h"
#include "platform/input/InputInjector.h"
#include "platform/input/KeyCode.h"

#include <deque>
#include <functional>
#include <string>

namespace Platform::Input {

class InputScript : public Core::IFrameClient {
public:
    using Step = std::function<void(InputInjector&)>;

    InputScript();
    explicit InputScript(InputInjector injector);

    InputScript& Then(Step step);
    InputScript& Wait(int frames = 1);
    InputScript& Click(Core::Vector2 at, int button = 0);
    InputScript& Drag(Core::Vector2 from, Core::Vector2 to, int moves, int button = 0);
    InputScript& TouchTap(Core::Vector2 at);
    InputScript& TouchDrag(Core::Vector2 from, Core::Vector2 to, int moves);
    InputScript& Pinch(Core::Vector2 centre, float startDistance, float endDistance, int moves);
    InputScript& Key(KeyCode key, int holdFrames = 1);
    InputScript& Wheel(Core::Vector2 delta);
    InputScript& Type(std::string utf8);

    bool Done() const { return m_Steps.empty(); }
    int Remaining() const { return static_cast<int>(m_Steps.size()); }
    void Clear() { m_Steps.clear(); }

    // Plays the next step into the current frame.
    void PlayNext();
    void PumpEvents() override { PlayNext(); }

    InputInjector& Injector() { return m_Injector; }

private:
    InputInjector m_Injector;
    std::deque<Step> m_Steps;
};

} // namespace Platform::Input

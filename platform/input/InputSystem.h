#pragma once
// Feeds the input state from SDL: listens to the window's raw events while they are
// pumped and closes each frame's input at the end of the frame. Add it to the frame
// loop once; it must be destroyed before the window it listens to.

#include "platform/core/Event.h"
#include "platform/core/FrameLoop.h"

union SDL_Event;

namespace Platform::Screen {
class Window;
}

namespace Platform::Input {

class InputState;

class InputSystem : public Core::IFrameClient {
public:
    // Without a window (tests, tools) only the end-of-frame step runs.
    explicit InputSystem(Screen::Window* window);
    InputSystem(Screen::Window* window, InputState& state);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // Translates one SDL event into the state; the window's pump calls it.
    void HandleEvent(const SDL_Event& event);
    void EndOfFrame() override;

    // SDL fingers come from touch devices with ids of 0 and up; this device id
    // marks fingers scripted by an injector, so that the two never mix.
    static constexpr long long kInjectedDevice = -1000;

private:
    Screen::Window* m_Window;
    InputState& m_State;
    Core::EventToken m_Token = 0;
};

} // namespace Platform::Input

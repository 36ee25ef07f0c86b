#pragma once
// The input of the current frame, polled by everything that reads the mouse, the
// fingers and the keys. Positions are device pixels, origin top left, y down.
//
// Order within a frame: the events pumped at the start of the frame (SDL through
// InputSystem, scripted steps through InputScript) set the state; every later step
// of the frame (fixed steps, per-frame steps, GUI pass) reads the same state; the
// end-of-frame step of InputSystem (or InputInjector::EndFrame without a loop)
// clears the edges. Reading input in the end-of-frame step itself is not supported.

#include "platform/core/Vector2.h"
#include "platform/input/InputState.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

#include <string>
#include <vector>

namespace Platform::Input {

class Input {
public:
    // Mouse buttons: 0 left, 1 right, 2 middle.
    static Core::Vector2 mousePosition() { return State().MousePosition(); }
    static bool GetMouseButton(int button) { return State().MouseButton(button); }
    static bool GetMouseButtonDown(int button) { return State().MouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return State().MouseButtonUp(button); }
    // Wheel movement this frame: y > 0 rolls away from the user, x > 0 to the right.
    static Core::Vector2 mouseScrollDelta() { return State().Scroll(); }

    static int touchCount() { return State().TouchCount(); }
    static Touch GetTouch(int index) { return State().GetTouch(index); }
    static std::vector<Touch> touches() { return State().Touches(); }

    static bool GetKey(KeyCode key) { return State().Key(key); }
    static bool GetKeyDown(KeyCode key) { return State().KeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return State().KeyUp(key); }
    static bool anyKey() { return State().AnyKey(); }
    static bool anyKeyDown() { return State().AnyKeyDown(); }
    // The text typed this frame, UTF-8; editing keys come as key codes, not here.
    static const std::string& inputString() { return State().Text(); }

    // The one state the game reads; the SDL system and the injectors write it.
    static InputState& State();
    // Tests start from no input at all.
    static void Reset() { State().Clear(); }
};

} // namespace Platform::Input

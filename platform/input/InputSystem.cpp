/*
 * Turns SDL events into calls on an InputState. The constructor subscribes HandleEvent to the
 * window's raw events, the helpers above it map SDL keys, buttons and coordinates to the engine's
 * own, and EndOfFrame closes the frame. Positions are brought to pixels before they are stored, so
 * mouse and fingers share one coordinate space.
 */
#include "platform/input/InputSystem.h"

#include "platform/input/Input.h"
#include "platform/screen/Screen.h"
#include "platform/screen/Window.h"

#include <SDL.h>

namespace Platform::Input {

namespace {

// Goes by keycode, which follows the keyboard layout, not by the key's place. A key not listed
// gives None, and the state ignores a press of None.
KeyCode FromSdlKey(SDL_Keycode sym)
{
    // SDL's letter codes follow each other as in ASCII, so the offset carries over if KeyCode
    // keeps A to Z in the same unbroken order: SDLK_c is 2 past SDLK_a and gives A + 2. The digits
    // below work alike.
    if (sym >= SDLK_a && sym <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    }
    if (sym >= SDLK_0 && sym <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
    }
    switch (sym) {
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_AC_BACK:
        return KeyCode::Escape; // the phone's back key
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_KP_ENTER:
        return KeyCode::KeypadEnter;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_PAGEUP:
        return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
        return KeyCode::PageDown;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    default:
        return KeyCode::None;
    }
}

// SDL numbers buttons 1 left, 2 middle, 3 right; the engine 0 left, 1 right, 2 middle.
int FromSdlButton(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    case SDL_BUTTON_X1:
        return 3;
    case SDL_BUTTON_X2:
        return 4;
    default:
        return -1;
    }
}

// Mouse events come in window coordinates; on high-density screens the drawable
// has more pixels than the window has points.
Core::Vector2 MouseToPixels(Uint32 windowId, int x, int y)
{
    float sx = 1.0f;
    float sy = 1.0f;
    // An unknown window id yields null, and the scale stays 1. Otherwise a window 800 points wide
    // with 1600 drawable pixels gives 2, and x 30 becomes 60.
    if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
        int ww = 0;
        int wh = 0;
        int dw = 0;
        int dh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        SDL_GL_GetDrawableSize(w, &dw, &dh);
        // Keeps a zero size from being divided by or from collapsing positions to 0.
        if (ww > 0 && wh > 0 && dw > 0 && dh > 0) {
            sx = static_cast<float>(dw) / static_cast<float>(ww);
            sy = static_cast<float>(dh) / static_cast<float>(wh);
        }
    }
    return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

// Finger coordinates are normalised to the window.
Core::Vector2 FingerToPixels(float x, float y)
{
    // Uses the screen size at the time of the event: 0.25 across 800 pixels gives 200.
    return {x * static_cast<float>(Screen::Screen::width()), y * static_cast<float>(Screen::Screen::height())};
}

} // namespace

InputSystem::InputSystem(Screen::Window* window) : InputSystem(window, Input::State()) {}

InputSystem::InputSystem(Screen::Window* window, InputState& state) : m_Window(window), m_State(state)
{
    if (m_Window) {
        // The handler captures this, so it must be removed before the object dies; the token is
        // what removes it.
        m_Token = m_Window->OnRawEvent().Add([this](const SDL_Event& e) { HandleEvent(e); });
    }
}

InputSystem::~InputSystem()
{
    // Compares the pointer before using it: if the window is no longer the current one it may be
    // gone, and its event must not be touched.
    if (m_Window && Screen::Window::Current() == m_Window) {
        m_Window->OnRawEvent().Remove(m_Token);
    }
}

void InputSystem::HandleEvent(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_MOUSEMOTION:
        // SDL can also send a touch as mouse events, marked with this id; taking them would report
        // one finger twice.
        if (e.motion.which != SDL_TOUCH_MOUSEID) {
            m_State.SetMousePosition(MouseToPixels(e.motion.windowID, e.motion.x, e.motion.y));
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) {
            break; // fingers are reported as touches, not as a mouse
        }
        m_State.SetMousePosition(MouseToPixels(e.button.windowID, e.button.x, e.button.y));
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            m_State.PressMouseButton(FromSdlButton(e.button.button));
        } else {
            m_State.ReleaseMouseButton(FromSdlButton(e.button.button));
        }
        break;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        m_State.AddScroll({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
        break;
    }
    case SDL_FINGERDOWN:
        // Finger numbers are unique only within a device, so both ids identify the finger.
        m_State.BeginFinger({e.tfinger.touchId, e.tfinger.fingerId}, FingerToPixels(e.tfinger.x, e.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        m_State.MoveFinger({e.tfinger.touchId, e.tfinger.fingerId}, FingerToPixels(e.tfinger.x, e.tfinger.y));
        break;
    case SDL_FINGERUP:
        m_State.EndFinger({e.tfinger.touchId, e.tfinger.fingerId}, FingerToPixels(e.tfinger.x, e.tfinger.y));
        break;
    case SDL_KEYDOWN:
        // Auto-repeat arrives as further key-downs. After ReleaseAll such a repeat would otherwise
        // count as a new press.
        if (!e.key.repeat) {
            m_State.PressKey(FromSdlKey(e.key.keysym.sym));
        }
        break;
    case SDL_KEYUP:
        m_State.ReleaseKey(FromSdlKey(e.key.keysym.sym));
        break;
    case SDL_TEXTINPUT:
        m_State.AddText(e.text.text);
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            m_State.ReleaseAll();
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        m_State.ReleaseAll();
        break;
    default:
        break;
    }
}

void InputSystem::EndOfFrame()
{
    // Must come after the last reader of the frame, as it clears edges, scroll and text.
    m_State.EndFrame();
}

} // namespace Platform::Input

/*
 * Feeds hand-made SDL events to InputSystem and checks what arrives in the state. The fixture
 * passes no window, so nothing is subscribed and the tests call HandleEvent themselves; EndOfFrame
 * then separates one frame from the next. The last test runs a FrameLoop with the system, a client
 * that pumps events and one that reads Input, to check the order of steps across four frames.
 */
#include "platform/input/InputSystem.h"

#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/screen/Screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace Platform::Input {
namespace {

using Core::Vector2;

SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0)
{
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

// The which argument names the sending mouse; SDL_TOUCH_MOUSEID there marks an event SDL made from
// a touch.
SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0)
{
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// x and y are fractions of the window, 0 to 1, as SDL reports them.
SDL_Event Finger(Uint32 type, SDL_TouchID device, SDL_FingerID finger, float x, float y)
{
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class SdlTranslation : public ::testing::Test {
protected:
    // Finger positions are multiplied by this size, so it is fixed to give round numbers; it is
    // static, hence the reset afterwards.
    void SetUp() override { Screen::Screen::SetSize(800, 600); }
    void TearDown() override { Screen::Screen::Reset(); }

    // Must precede system, which keeps a reference to it.
    InputState state;
    InputSystem system{nullptr, state};
};

TEST_F(SdlTranslation, KeysMapToKeyCodesAndRepeatsAreNoNewPress)
{
    struct Row {
        SDL_Keycode sym;
        KeyCode key;
    };
    const std::vector<Row> rows = {
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_PAGEUP, KeyCode::PageUp},
        {SDLK_PAGEDOWN, KeyCode::PageDown},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, KeyCode::KeypadEnter},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_BACKSPACE, KeyCode::Backspace},
    };
    // Each row takes two frames: press, then repeat and release. The release waits for the second
    // frame, since after a press in the same frame its up edge would be put off. Releasing also
    // clears the key for the next row, which matters as two symbols map to Escape.
    for (const Row& r : rows) {
        system.HandleEvent(Key(SDL_KEYDOWN, r.sym));
        EXPECT_TRUE(state.KeyDown(r.key)) << SDL_GetKeyName(r.sym);
        system.EndOfFrame();
        system.HandleEvent(Key(SDL_KEYDOWN, r.sym, 1));
        EXPECT_FALSE(state.KeyDown(r.key)) << "auto-repeat of " << SDL_GetKeyName(r.sym);
        EXPECT_TRUE(state.Key(r.key));
        system.HandleEvent(Key(SDL_KEYUP, r.sym));
        EXPECT_TRUE(state.KeyUp(r.key));
        system.EndOfFrame();
    }
    // F5 has no case in FromSdlKey and becomes None, whose press the state ignores.
    system.HandleEvent(Key(SDL_KEYDOWN, SDLK_F5));
    EXPECT_FALSE(state.AnyKey()) << "unknown keys are not reported";
}

TEST_F(SdlTranslation, MouseButtonsAreNumberedLeftRightMiddle)
{
    system.HandleEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 30, 40));
    system.HandleEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 30, 40));
    EXPECT_FALSE(state.MouseButton(0));
    EXPECT_TRUE(state.MouseButtonDown(1));
    EXPECT_TRUE(state.MouseButtonDown(2));
    // No window belongs to the event, so the scale is 1 and the coordinates pass unchanged.
    EXPECT_EQ(state.MousePosition(), Vector2(30.0f, 40.0f));
    system.EndOfFrame();

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 55;
    motion.motion.y = 66;
    system.HandleEvent(motion);
    EXPECT_EQ(state.MousePosition(), Vector2(55.0f, 66.0f));
    system.HandleEvent(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 55, 66));
    EXPECT_FALSE(state.MouseButtonUp(0)) << "a release of a button never pressed";
    system.HandleEvent(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 55, 66));
    EXPECT_TRUE(state.MouseButtonUp(1));
}

TEST_F(SdlTranslation, MouseEventsMadeFromTouchesAreIgnored)
{
    system.HandleEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID));
    EXPECT_FALSE(state.MouseButton(0));
    // The position stays at the origin too: the event is left before its coordinates are used.
    EXPECT_EQ(state.MousePosition(), Vector2());
}

TEST_F(SdlTranslation, WheelKeepsItsSignUnlessTheSystemFlipsIt)
{
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = 1.5f;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    system.HandleEvent(e);
    EXPECT_EQ(state.Scroll(), Vector2(0.0f, 1.5f));
    // Scroll adds up within a frame; without this the second reading would be 1.5 - 1.5 = 0.
    system.EndOfFrame();
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    system.HandleEvent(e);
    EXPECT_EQ(state.Scroll(), Vector2(0.0f, -1.5f));
}

TEST_F(SdlTranslation, FingersAreScaledToDevicePixelsAndKeptApartByDevice)
{
    system.HandleEvent(Finger(SDL_FINGERDOWN, 1, 7, 0.25f, 0.5f));
    system.HandleEvent(Finger(SDL_FINGERDOWN, 2, 7, 0.75f, 0.5f)); // same finger number, other device
    ASSERT_EQ(state.TouchCount(), 2);
    EXPECT_EQ(state.GetTouch(0).position, Vector2(200.0f, 300.0f));
    EXPECT_EQ(state.GetTouch(0).fingerId, 0);
    EXPECT_EQ(state.GetTouch(1).fingerId, 1);
    system.EndOfFrame();

    system.HandleEvent(Finger(SDL_FINGERMOTION, 2, 7, 0.75f, 0.25f));
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(state.GetTouch(1).phase, TouchPhase::Moved);
    // Only y changed, from 0.5 to 0.25 of 600: 150 - 300 = -150.
    EXPECT_EQ(state.GetTouch(1).deltaPosition, Vector2(0.0f, -150.0f));
    system.HandleEvent(Finger(SDL_FINGERUP, 1, 7, 0.25f, 0.5f));
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Ended);
    system.EndOfFrame();
    // Device 1's finger is gone; the other, with the same number, keeps its id 1 though it now has
    // index 0.
    ASSERT_EQ(state.TouchCount(), 1);
    EXPECT_EQ(state.GetTouch(0).fingerId, 1);
}

TEST_F(SdlTranslation, TextInputAndFocusLoss)
{
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "h\xC3\xA9");
    system.HandleEvent(text);
    EXPECT_EQ(state.Text(), "h\xC3\xA9");

    system.HandleEvent(Key(SDL_KEYDOWN, SDLK_RIGHT));
    system.HandleEvent(Finger(SDL_FINGERDOWN, 1, 1, 0.1f, 0.1f));
    // Lets the key and finger age by a frame, so that focus loss shows its release and cancel at
    // once rather than one frame later.
    system.EndOfFrame();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    system.HandleEvent(focus);
    EXPECT_FALSE(state.Key(KeyCode::RightArrow)) << "a key held while focus goes must not stay stuck";
    EXPECT_EQ(state.GetTouch(0).phase, TouchPhase::Canceled);
}

// Events pumped at the start of a frame are what every step of that frame reads,
// and the edges are gone in the next frame. (A stand-in pump: a real window would
// bring the GL driver into the test for nothing.)
TEST(InputSystemInLoop, PumpedEventsReachTheWholeFrameAndEdgesLastOneFrame)
{
    Core::Time::Reset();
    Input::Reset();
    Core::FrameLoop loop(std::make_shared<Core::VirtualClock>());
    // Without a state argument the system writes to the shared one, which the reader below queries
    // through Input.
    InputSystem system(nullptr);

    struct Pump : Core::IFrameClient {
        InputSystem* system = nullptr;
        std::vector<SDL_Event> pending;
        void PumpEvents() override
        {
            for (const SDL_Event& e : pending) {
                system->HandleEvent(e);
            }
            // Emptied so that an event is delivered in one frame only; otherwise the second frame
            // would send the key-down again.
            pending.clear();
        }
    } pump;
    pump.system = &system;

    struct Reader : Core::IFrameClient {
        // One entry is added per frame, so index n is what frame n read in that step.
        std::vector<bool> updateDown, guiDown, guiHeld, lateUp;
        void Update() override { updateDown.push_back(Input::GetKeyDown(KeyCode::Space)); }
        void LateUpdate() override { lateUp.push_back(Input::GetKeyUp(KeyCode::Space)); }
        void GUI() override
        {
            guiDown.push_back(Input::GetKeyDown(KeyCode::Space));
            guiHeld.push_back(Input::GetKey(KeyCode::Space));
        }
    } reader;

    // The input system first, as the game adds it: its end of frame still comes
    // after every client's GUI pass.
    loop.AddClient(&system);
    loop.AddClient(&pump);
    loop.AddClient(&reader);

    // Frame 0 gets the press, frame 1 nothing, frame 2 the release, frame 3 nothing again.
    pump.pending = {Key(SDL_KEYDOWN, SDLK_SPACE)};
    loop.RunFrame();
    loop.RunFrame();
    pump.pending = {Key(SDL_KEYUP, SDLK_SPACE)};
    loop.RunFrame();
    loop.RunFrame();

    EXPECT_EQ(reader.updateDown, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(reader.guiDown, (std::vector<bool>{true, false, false, false}));
    // Held drops in the frame of the release itself, while lateUp below is true in that frame
    // alone.
    EXPECT_EQ(reader.guiHeld, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(reader.lateUp, (std::vector<bool>{false, false, true, false}));
    Input::Reset();
    Core::Time::Reset();
}

} // namespace
} // namespace Platform::Input

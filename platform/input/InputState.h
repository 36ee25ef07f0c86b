#pragma once
// The input of one frame: what is held, what went down or up, where the pointers
// are. Events (from SDL or from an injector) write it while the frame's events are
// pumped; the whole frame then reads the same picture; EndFrame closes the frame.
//
// A press and its release arriving in the same frame are kept apart: the press is
// seen this frame and the release the next, so a quick tap is never lost between
// two polls. The same holds for a finger that begins and ends in one frame.

#include "platform/core/Vector2.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Input {

// Where a finger comes from: a touch device and that device's own finger number.
struct PointerSource {
    std::int64_t device = 0;
    std::int64_t finger = 0;
    bool operator==(const PointerSource&) const = default;
};

inline constexpr int kMouseButtonCount = 5;

class InputState {
public:
    // --- event side ---
    void SetMousePosition(Core::Vector2 position) { m_MousePosition = position; }
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);
    void AddScroll(Core::Vector2 delta) { m_Scroll += delta; }

    // Returns the finger id given to the new finger (or the id it already has).
    int BeginFinger(PointerSource source, Core::Vector2 position);
    void MoveFinger(PointerSource source, Core::Vector2 position);
    void EndFinger(PointerSource source, Core::Vector2 position);
    void CancelFinger(PointerSource source);
    // The finger id of a source that is still down, or -1.
    int FingerIdOf(PointerSource source) const;

    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void AddText(std::string_view utf8) { m_Text.append(utf8); }

    // Focus went away: whatever is held is released and every finger cancelled, so
    // that nothing stays stuck while the window cannot hear the releases.
    void ReleaseAll();

    // Closes the frame: edges, scroll and text are cleared, ended fingers dropped,
    // the others become stationary until they move again.
    void EndFrame();
    // Back to no input at all.
    void Clear();

    // --- read side ---
    Core::Vector2 MousePosition() const { return m_MousePosition; }
    bool MouseButton(int button) const;
    bool MouseButtonDown(int button) const;
    bool MouseButtonUp(int button) const;
    Core::Vector2 Scroll() const { return m_Scroll; }

    int TouchCount() const { return static_cast<int>(m_Fingers.size()); }
    // Out of range gives a touch with finger id -1 in phase Canceled.
    Touch GetTouch(int index) const;
    std::vector<Touch> Touches() const;

    bool Key(KeyCode key) const;
    bool KeyDown(KeyCode key) const;
    bool KeyUp(KeyCode key) const;
    bool AnyKey() const;
    bool AnyKeyDown() const;
    const std::string& Text() const { return m_Text; }

private:
    struct Switch {
        bool held = false;
        bool down = false;
        bool up = false;
        bool releasePending = false;
        void Press();
        void Release();
        void EndFrame();
    };

    struct Finger {
        PointerSource source;
        Touch touch;
        // Ended or cancelled in the frame it began: reported the frame after.
        bool endPending = false;
        TouchPhase pendingPhase = TouchPhase::Ended;
        bool Live() const
        {
            return !endPending && touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
        }
    };

    Finger* LiveFinger(PointerSource source);
    const Finger* LiveFinger(PointerSource source) const;
    int FreeFingerId() const;
    void FinishFinger(Finger& finger, TouchPhase phase);
    static const Switch* SwitchAt(const std::array<Switch, kKeyCodeCount>& keys, KeyCode key);

    Core::Vector2 m_MousePosition;
    std::array<Switch, kMouseButtonCount> m_Buttons{};
    Core::Vector2 m_Scroll;
    std::vector<Finger> m_Fingers;
    std::array<Switch, kKeyCodeCount> m_Keys{};
    std::string m_Text;
};

} // namespace Platform::Input

#pragma once
// Scripted input without SDL: tests, tutorials and demos press, drag, pinch, roll
// the wheel and type through the same state that SDL feeds. Calls act on the
// current frame; EndFrame closes it as the frame loop's end of frame would.
//
// Fingers are named by the finger id that BeginTouch returns, the id the game
// reads back from Input::GetTouch.

#include "platform/core/Vector2.h"
#include "platform/input/KeyCode.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

namespace Platform::Input {

class InputState;

class InputInjector {
public:
    InputInjector();
    explicit InputInjector(InputState& state);

    void MoveMouse(Core::Vector2 position);
    void PressMouseButton(int button, std::optional<Core::Vector2> at = std::nullopt);
    void ReleaseMouseButton(int button, std::optional<Core::Vector2> at = std::nullopt);
    void Scroll(Core::Vector2 delta);

    // Returns the new finger's id.
    int BeginTouch(Core::Vector2 position);
    void MoveTouch(int fingerId, Core::Vector2 position);
    void EndTouch(int fingerId, std::optional<Core::Vector2> at = std::nullopt);
    void CancelTouch(int fingerId);

    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void TypeText(std::string_view utf8);

    void EndFrame();

    InputState& State() { return m_State; }

private:
    std::optional<std::int64_t> SourceOf(int fingerId) const;

    InputState& m_State;
    std::int64_t m_NextFinger = 0;
    std::map<int, std::int64_t> m_Fingers; // finger id -> injected source
};

} // namespace Platform::Input

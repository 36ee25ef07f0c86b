/*
 * Turns scripted calls into writes on an InputState, by default the one that Input reads. Mouse,
 * wheel, key and text calls go straight through. Touches are translated: BeginTouch gives the
 * finger a source number and files it under the id the state returned, and moving, ending or
 * cancelling finds that number again through SourceOf. A touch call whose id no longer resolves
 * does nothing.
 */
#include "platform/input/InputInjector.h"

#include "platform/input/Input.h"
#include "platform/input/InputState.h"
#include "platform/input/InputSystem.h"

namespace Platform::Input {

namespace {
PointerSource Injected(std::int64_t finger)
{
    return {InputSystem::kInjectedDevice, finger};
}
} // namespace

InputInjector::InputInjector() : InputInjector(Input::State()) {}

// Only a reference is kept, so the state must outlive the injector.
InputInjector::InputInjector(InputState& state) : m_State(state) {}

void InputInjector::MoveMouse(Core::Vector2 position)
{
    m_State.SetMousePosition(position);
}

void InputInjector::PressMouseButton(int button, std::optional<Core::Vector2> at)
{
    // The position goes in before the button, so the press is made at the new place; without one
    // the mouse stays where it was.
    if (at) {
        m_State.SetMousePosition(*at);
    }
    m_State.PressMouseButton(button);
}

void InputInjector::ReleaseMouseButton(int button, std::optional<Core::Vector2> at)
{
    if (at) {
        m_State.SetMousePosition(*at);
    }
    m_State.ReleaseMouseButton(button);
}

void InputInjector::Scroll(Core::Vector2 delta)
{
    m_State.AddScroll(delta);
}

std::optional<std::int64_t> InputInjector::SourceOf(int fingerId) const
{
    const auto it = m_Fingers.find(fingerId);
    // Entries stay in the map after their finger has ended, so the state must also still know the
    // source by this id.
    if (it == m_Fingers.end() || m_State.FingerIdOf(Injected(it->second)) != fingerId) {
        return std::nullopt;
    }
    return it->second;
}

int InputInjector::BeginTouch(Core::Vector2 position)
{
    // The counter only grows, so a later finger of this injector never takes over the source of an
    // earlier one.
    const std::int64_t source = m_NextFinger++;
    const int id = m_State.BeginFinger(Injected(source), position);
    m_Fingers[id] = source;
    return id;
}

void InputInjector::MoveTouch(int fingerId, Core::Vector2 position)
{
    if (auto source = SourceOf(fingerId)) {
        m_State.MoveFinger(Injected(*source), position);
    }
}

void InputInjector::EndTouch(int fingerId, std::optional<Core::Vector2> at)
{
    if (auto source = SourceOf(fingerId)) {
        // With no position given, the finger ends where the state last has it; the zero vector is
        // used only if no touch carries the id.
        const Core::Vector2 where = at ? *at : [&] {
            for (const Touch& t : m_State.Touches()) {
                if (t.fingerId == fingerId) {
                    return t.position;
                }
            }
            return Core::Vector2{};
        }();
        m_State.EndFinger(Injected(*source), where);
    }
}

void InputInjector::CancelTouch(int fingerId)
{
    if (auto source = SourceOf(fingerId)) {
        m_State.CancelFinger(Injected(*source));
    }
}

void InputInjector::PressKey(KeyCode key)
{
    m_State.PressKey(key);
}
void InputInjector::ReleaseKey(KeyCode key)
{
    m_State.ReleaseKey(key);
}
void InputInjector::TypeText(std::string_view utf8)
{
    m_State.AddText(utf8);
}

void InputInjector::EndFrame()
{
    m_State.EndFrame();
}

} // namespace Platform::Input

/*
 * Expands gestures into a queue of closures and plays them one per PlayNext call against the
 * script's own injector. The gesture methods only append steps and return the script for chaining,
 * so input changes when a step runs, not when it is queued.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Platform::Input {

namespace {

// `steps` must not be zero; callers raise their `moves` to at least 1. Counting from 1 skips the
// start and lands on the end: x from 0 to 100 in 4 steps gives 25, 50, 75, 100.
Core::Vector2 Along(Core::Vector2 from, Core::Vector2 to, int step, int steps)
{
    return Core::Vector2::LerpUnclamped(from, to, static_cast<float>(step) / static_cast<float>(steps));
}

} // namespace

InputScript::InputScript() = default;

InputScript::InputScript(InputInjector injector) : m_Injector(std::move(injector)) {}

InputScript& InputScript::Then(Step step)
{
    m_Steps.push_back(std::move(step));
    return *this;
}

// Zero or a negative count queues nothing.
InputScript& InputScript::Wait(int frames)
{
    for (int i = 0; i < frames; ++i) {
        Then([](InputInjector&) {});
    }
    return *this;
}

InputScript& InputScript::Click(Core::Vector2 at, int button)
{
    Then([=](InputInjector& in) { in.PressMouseButton(button, at); });
    return Then([=](InputInjector& in) { in.ReleaseMouseButton(button, at); });
}

InputScript& InputScript::Drag(Core::Vector2 from, Core::Vector2 to, int moves, int button)
{
    moves = std::max(moves, 1);
    Then([=](InputInjector& in) { in.PressMouseButton(button, from); });
    for (int i = 1; i <= moves; ++i) {
        const Core::Vector2 p = Along(from, to, i, moves);
        Then([=](InputInjector& in) { in.MoveMouse(p); });
    }
    return Then([=](InputInjector& in) { in.ReleaseMouseButton(button, to); });
}

InputScript& InputScript::TouchTap(Core::Vector2 at)
{
    // The id exists only once the begin step has run, so the steps share one cell. Capturing a
    // plain int would fix it at -1 for the end step.
    auto id = std::make_shared<int>(-1);
    Then([=](InputInjector& in) { *id = in.BeginTouch(at); });
    return Then([=](InputInjector& in) { in.EndTouch(*id, at); });
}

InputScript& InputScript::TouchDrag(Core::Vector2 from, Core::Vector2 to, int moves)
{
    moves = std::max(moves, 1);
    auto id = std::make_shared<int>(-1);
    Then([=](InputInjector& in) { *id = in.BeginTouch(from); });
    for (int i = 1; i <= moves; ++i) {
        const Core::Vector2 p = Along(from, to, i, moves);
        Then([=](InputInjector& in) { in.MoveTouch(*id, p); });
    }
    return Then([=](InputInjector& in) { in.EndTouch(*id, to); });
}

InputScript& InputScript::Pinch(Core::Vector2 centre, float startDistance, float endDistance, int moves)
{
    moves = std::max(moves, 1);
    auto ids = std::make_shared<std::pair<int, int>>(-1, -1);
    // Each finger sits half the distance from the centre. From 100 to 200 in 2 moves, the half
    // goes 50, 75, 100, so the fingers are 150 and then 200 apart.
    const Core::Vector2 half0{startDistance * 0.5f, 0.0f};
    const Core::Vector2 half1{endDistance * 0.5f, 0.0f};
    // Both fingers begin in one step and so land in the same frame.
    Then([=](InputInjector& in) {
        ids->first = in.BeginTouch(centre - half0);
        ids->second = in.BeginTouch(centre + half0);
    });
    for (int i = 1; i <= moves; ++i) {
        const Core::Vector2 half = Along(half0, half1, i, moves);
        Then([=](InputInjector& in) {
            in.MoveTouch(ids->first, centre - half);
            in.MoveTouch(ids->second, centre + half);
        });
    }
    // No position is passed, so each finger ends where its last move left it.
    return Then([=](InputInjector& in) {
        in.EndTouch(ids->first);
        in.EndTouch(ids->second);
    });
}

InputScript& InputScript::Key(KeyCode key, int holdFrames)
{
    Then([=](InputInjector& in) { in.PressKey(key); });
    // The press step is itself the first held frame: `holdFrames` 3 adds 2 empty steps, and 1 or
    // less adds none.
    Wait(std::max(holdFrames, 1) - 1);
    return Then([=](InputInjector& in) { in.ReleaseKey(key); });
}

InputScript& InputScript::Wheel(Core::Vector2 delta)
{
    return Then([=](InputInjector& in) { in.Scroll(delta); });
}

InputScript& InputScript::Type(std::string utf8)
{
    return Then([text = std::move(utf8)](InputInjector& in) { in.TypeText(text); });
}

void InputScript::PlayNext()
{
    if (m_Steps.empty()) {
        return;
    }
    // The step leaves the queue before it runs, so it can queue more steps or clear the script
    // without destroying the function being executed.
    Step step = std::move(m_Steps.front());
    m_Steps.pop_front();
    step(m_Injector);
}

} // namespace Platform::Input

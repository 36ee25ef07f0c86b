#pragma once
// Runs routines started on components: a routine runs at once up to its first
// yield, then resumes after the components' per-frame step of the next frame, in
// the first frame whose game time has passed its seconds, or at the end of the
// frame, as it asked. A yielded routine runs to its end before the outer one
// resumes (in the same step). Routines stop with StopCoroutine or
// StopAllCoroutines, when their component is destroyed and when its object is
// deactivated; an error in a step is logged and ends that routine.

#include "platform/engine/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform::Engine {

class Component;

class RoutineRunner {
public:
    static RoutineRunner& Instance();
    // Stops every routine: tests call it between cases, through World::Reset.
    static void Reset();

    // None, with an error line, when the component's object is inactive.
    std::shared_ptr<Coroutine> Start(Component& owner, Routine routine);
    void Stop(const std::shared_ptr<Coroutine>& coroutine);
    void StopAll(const Component& owner);

    // Called by the world: at the start of a frame, after the per-frame step and
    // at the end of the frame.
    void BeginFrame() { ++m_Frame; }
    void StepUpdate();
    void StepEndOfFrame();

    std::size_t RunningCount() const;

private:
    enum class Phase { Update, EndOfFrame };
    struct Entry {
        const Component* owner = nullptr;
        std::weak_ptr<Component> ownerAlive;
        std::shared_ptr<Coroutine> handle;
        // The routine and the routines it yielded, innermost last.
        std::vector<std::shared_ptr<Routine>> stack;
        // What the innermost routine waits for.
        Phase phase = Phase::Update;
        std::uint64_t frame = 0; // the frame in which it yielded
        double due = 0.0;        // game time it waits for
        std::shared_ptr<Coroutine> awaited;
        bool running = false; // inside one of its steps
    };

    RoutineRunner() = default;
    // Steps an entry until it waits again or ends; false when it has ended.
    bool Advance(Entry& entry);
    bool Ready(const Entry& entry, Phase phase) const;
    void Step(Phase phase);
    void End(Entry& entry);

    void Sweep();

    std::vector<std::shared_ptr<Entry>> m_Entries;
    std::uint64_t m_Frame = 0;
    bool m_InEndOfFrame = false;
};

} // namespace Platform::Engine

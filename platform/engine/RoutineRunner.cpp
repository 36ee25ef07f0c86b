/*
 * Keeps one entry per started routine and resumes it once the wait it yielded last is over. Start
 * runs the first step at once; after that, StepUpdate and StepEndOfFrame pass each entry through
 * Ready and Advance. End only marks an entry and runs its callbacks, and Sweep later removes it
 * and frees its frames. Loops that may run a routine or a callback walk a copy of the list, since
 * that code can start or stop routines.
 */
#include "platform/engine/RoutineRunner.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <limits>

namespace Platform::Engine {

namespace {
// Game-time stamps are sums of frame lengths: allow their rounding.
constexpr double kTimeSlack = 1e-9;
} // namespace

RoutineRunner& RoutineRunner::Instance()
{
    static RoutineRunner runner;
    return runner;
}

void RoutineRunner::Reset()
{
    RoutineRunner& r = Instance();
    const auto entries = r.m_Entries;
    for (const auto& e : entries) {
        r.End(*e);
    }
    r.Sweep();
    r.m_Frame = 0;
    r.m_InEndOfFrame = false;
}

std::shared_ptr<Coroutine> RoutineRunner::Start(Component& owner, Routine routine)
{
    GameObject* go = owner.gameObject();
    if (!go || owner.IsDestroyed() || !go->activeInHierarchy()) {
        Core::LogError("Coroutine couldn't be started because the game object '" + owner.name() + "' is inactive!");
        return nullptr;
    }
    auto entry = std::make_shared<Entry>();
    entry->owner = &owner;
    // The raw pointer serves to compare owners; this weak one tells whether the owner still
    // exists.
    entry->ownerAlive = owner.weak_from_this();
    entry->handle = std::make_shared<Coroutine>();
    entry->stack.push_back(std::make_shared<Routine>(std::move(routine)));
    // Listed before its first step, so that a Stop or StopAll called from inside that step finds
    // it.
    m_Entries.push_back(entry);
    if (!Advance(*entry)) {
        End(*entry);
    }
    // The routine may already have ended here; the caller still gets the handle, with its outcome.
    return entry->handle;
}

void RoutineRunner::Stop(const std::shared_ptr<Coroutine>& coroutine)
{
    if (!coroutine) {
        return;
    }
    const auto entries = m_Entries;
    for (const auto& e : entries) {
        if (e->handle == coroutine) {
            End(*e);
        }
    }
}

void RoutineRunner::StopAll(const Component& owner)
{
    const auto entries = m_Entries;
    for (const auto& e : entries) {
        if (e->owner == &owner) {
            End(*e);
        }
    }
}

void RoutineRunner::End(Entry& entry)
{
    // The routine's frames are freed by the sweep, never from inside their own step.
    if (entry.handle->m_Ended) {
        return;
    }
    // Set before the callbacks, so that one which stops this routine again returns at once. The
    // outcome is not touched: after a stop it is still Running, which Coroutine::outcome() reports
    // as Stopped.
    entry.handle->m_Ended = true;
    auto calls = std::move(entry.handle->m_OnEnded);
    entry.handle->m_OnEnded.clear();
    for (auto& call : calls) {
        // A callback that throws a std::exception does not keep the others from running.
        try {
            call();
        } catch (const std::exception& e) {
            Core::LogException(e, "the end of a routine");
        }
    }
}

// True means the routine now waits; false means it is over and the caller must call End. The stack
// holds nested routines with the innermost last, and only that one is stepped.
bool RoutineRunner::Advance(Entry& entry)
{
    entry.running = true;
    // Clears the flag on every way out, the early returns included.
    struct Done {
        Entry& e;
        ~Done() { e.running = false; }
    } done{entry};
    while (!entry.stack.empty()) {
        const std::shared_ptr<Routine> top = entry.stack.back();
        bool more = false;
        try {
            more = top->MoveNext();
        } catch (const std::exception& e) {
            Core::LogException(e, "routine on " + (entry.ownerAlive.expired() ? std::string() : entry.owner->name()));
            entry.handle->m_Outcome = Coroutine::Outcome::Failed;
            return false;
        } catch (...) {
            Core::LogHub::Write(Core::LogType::Exception, "unknown exception in a routine");
            entry.handle->m_Outcome = Coroutine::Outcome::Failed;
            return false;
        }
        // Tested before the result, so a routine that stops itself in its last step counts as
        // stopped, not finished.
        if (entry.handle->m_Ended) {
            return false; // stopped during its own step
        }
        if (!more) {
            entry.stack.pop_back(); // the outer routine resumes at once
            continue;
        }
        // Starts from the plain wait for the next frame: a due time of minus infinity always
        // passes the time test. The cases below change only what they need.
        entry.awaited.reset();
        entry.frame = m_Frame;
        entry.phase = Phase::Update;
        entry.due = -std::numeric_limits<double>::infinity();
        const YieldInstruction& y = top->Current();
        if (const auto* seconds = std::get_if<WaitForSeconds>(&y)) {
            // In single precision, as the seconds were given: 0.2 + 0.3 is then 0.5.
            entry.due = static_cast<double>(Core::Time::time() + seconds->seconds);
            return true;
        }
        if (std::holds_alternative<WaitForEndOfFrame>(y)) {
            entry.phase = Phase::EndOfFrame;
            // Asked while the end of this frame runs: the end of the next one.
            entry.frame = m_InEndOfFrame ? m_Frame + 1 : m_Frame;
            return true;
        }
        if (const auto* inner = std::get_if<std::shared_ptr<Routine>>(&y)) {
            // The inner routine takes its first step in this same call. When A yields B and B ends
            // at once, A goes on without losing a frame.
            entry.stack.push_back(*inner);
            continue;
        }
        if (const auto* started = std::get_if<std::shared_ptr<Coroutine>>(&y)) {
            // A null or already ended coroutine is no wait: the loop resumes the same routine
            // immediately.
            if (*started && (*started)->IsRunning()) {
                entry.awaited = *started;
                return true;
            }
            continue;
        }
        return true; // the next frame
    }
    entry.handle->m_Outcome = Coroutine::Outcome::Finished;
    return false;
}

bool RoutineRunner::Ready(const Entry& entry, Phase phase) const
{
    // Looked at before the phase, so the waiter resumes in whichever phase comes first, even in
    // the same pass if the awaited routine ended earlier in it.
    if (entry.awaited) {
        return !entry.awaited->IsRunning();
    }
    if (entry.phase != phase) {
        return false;
    }
    if (phase == Phase::EndOfFrame) {
        // A wait yielded in the update of frame 7 is ready at the end of frame 7; one yielded at
        // the end of frame 7 has frame 8 stored and waits for that.
        return m_Frame >= entry.frame;
    }
    // The frame must have moved on as well, so WaitForSeconds{0} still waits for the next frame.
    return m_Frame > entry.frame && static_cast<double>(Core::Time::time()) >= entry.due - kTimeSlack;
}

void RoutineRunner::Step(Phase phase)
{
    m_InEndOfFrame = phase == Phase::EndOfFrame;
    // Routines started during this pass are not stepped again in it, and the copy keeps entries
    // alive if a nested call sweeps them.
    const auto entries = m_Entries;
    for (const auto& e : entries) {
        // A running entry is inside its own step further up the call stack, and a coroutine cannot
        // be resumed while it runs.
        if (!e->handle->IsRunning() || e->running) {
            continue;
        }
        // Holding the lock keeps the owner's memory valid throughout the step.
        const auto owner = e->ownerAlive.lock();
        if (!owner || owner->IsDestroyed()) {
            End(*e);
            continue;
        }
        if (Ready(*e, phase) && !Advance(*e)) {
            End(*e);
        }
    }
    m_InEndOfFrame = false;
    Sweep();
}

void RoutineRunner::StepUpdate()
{
    Step(Phase::Update);
}
void RoutineRunner::StepEndOfFrame()
{
    Step(Phase::EndOfFrame);
}

void RoutineRunner::Sweep()
{
    // Entries that run right now (a routine that started this sweep's caller) stay.
    std::vector<std::shared_ptr<Entry>> ended;
    // Stable, so the remaining routines keep the order in which they were started.
    auto it = std::stable_partition(m_Entries.begin(), m_Entries.end(),
                                    [](const auto& e) { return e->handle->IsRunning() || e->running; });
    ended.assign(std::make_move_iterator(it), std::make_move_iterator(m_Entries.end()));
    m_Entries.erase(it, m_Entries.end());
    // Destroying a routine may run destructors that start or stop routines.
    ended.clear();
}

// Counts only live routines; ended entries can stay in the list until the next sweep.
std::size_t RoutineRunner::RunningCount() const
{
    return static_cast<std::size_t>(
        std::count_if(m_Entries.begin(), m_Entries.end(), [](const auto& e) { return e->handle->IsRunning(); }));
}

} // namespace Platform::Engine

#pragma once
// The main-loop side of the tasks: every wait of a task on the loop (a delay in
// game time, a number of frames, a condition, the end of the frame) is polled
// once per pass until it is over, and its task resumes right there. The loop is
// a frame client that goes first in the frame loop, so that tasks resume before
// the components' steps of the same frame.
//
// A cancelled token ends its wait at once, with an OperationCanceledException in
// the waiting task. CancelAll ends every wait so: the game calls it at quit and
// tests between cases, so that no task stays suspended.

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/FrameLoop.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace Platform::Async {

enum class LoopTiming { Update, EndOfFrame };

namespace detail {

// One wait: `poll` says whether it is over (and may throw, which ends it with
// that error); `resume` runs once when it ends, with the error or none.
struct LoopWait {
    std::function<bool()> poll;
    std::function<void(const std::exception_ptr&)> resume;
    bool done = false;
    std::exception_ptr error;
    CancellationRegistration registration;

    void End(std::exception_ptr e);
};

} // namespace detail

class TaskLoop final : public Core::IFrameClient {
public:
    static TaskLoop& Instance();
    // Cancels every wait and starts counting frames again.
    static void Reset();

    void PumpEvents() override { ++m_Frame; }
    void Update() override { Pass(m_Update); }
    void EndOfFrame() override { Pass(m_EndOfFrame); }

    // Frames begun since the start (or the last reset).
    std::uint64_t Frame() const { return m_Frame; }

    // A wait polled from the next pass of its timing on.
    void Add(LoopTiming timing, std::shared_ptr<detail::LoopWait> wait);
    // Calls back in the first frame whose game time has passed the delay.
    void AddTimer(double seconds, std::function<void()> callback);

    // Ends every pending wait with a cancellation; waits that the cancelled
    // tasks start in turn are cancelled too.
    void CancelAll();
    std::size_t PendingCount() const;

private:
    struct List {
        std::vector<std::shared_ptr<detail::LoopWait>> waits;
    };
    TaskLoop() = default;
    void Pass(List& list);

    List m_Update;
    List m_EndOfFrame;
    std::uint64_t m_Frame = 0;
    std::uint64_t m_Resets = 0;
};

namespace detail {

// Suspends the awaiting task on a loop wait.
struct LoopAwaiter {
    std::shared_ptr<LoopWait> wait;
    LoopTiming timing;
    CancellationToken token;
    bool checkAtOnce = false;

    bool await_ready();
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const;
};

} // namespace detail

// Ends in the first frame after this one whose game time has passed the delay.
Task<> Delay(double seconds, CancellationToken token = {});
// Ends in the next frame.
Task<> NextFrame(CancellationToken token = {});
// Ends once that many frames have begun (at least one).
Task<> DelayFrame(int frames, CancellationToken token = {});
// Ends when the condition holds: tested at once, then once per frame.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});
// Ends when the condition holds, tested once per update pass from the next one
// on (never at once), so that a caller that loops on it sees at most one change
// per frame.
Task<> PollUntil(std::function<bool()> condition, CancellationToken token = {});
// Ends at the end of the current frame (of the next one when the end of this
// frame is being run).
Task<> WaitForEndOfFrame(CancellationToken token = {});

} // namespace Platform::Async

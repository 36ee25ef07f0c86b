#include "platform/async/TaskLoop.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace Platform::Async {

namespace {

// Game-time stamps are sums of frame lengths: allow their rounding.
constexpr double kTimeSlack = 1e-9;

std::exception_ptr Canceled()
{
    return std::make_exception_ptr(OperationCanceledException());
}

} // namespace

namespace detail {

void LoopWait::End(std::exception_ptr e)
{
    if (done) {
        return;
    }
    done = true;
    error = std::move(e);
    registration.Dispose();
    auto call = std::move(resume);
    resume = nullptr;
    poll = nullptr;
    if (call) {
        call(error);
    }
}

bool LoopAwaiter::await_ready()
{
    if (token.IsCancellationRequested()) {
        wait->done = true;
        wait->error = Canceled();
        return true;
    }
    if (checkAtOnce) {
        try {
            if (wait->poll()) {
                wait->done = true;
                return true;
            }
        } catch (...) {
            wait->done = true;
            wait->error = std::current_exception();
            return true;
        }
    }
    return false;
}

void LoopAwaiter::await_suspend(std::coroutine_handle<> h)
{
    wait->resume = [h](const std::exception_ptr&) { h.resume(); };
    TaskLoop::Instance().Add(timing, wait);
    std::weak_ptr<LoopWait> weak = wait;
    wait->registration = token.Register([weak] {
        if (auto w = weak.lock()) {
            w->End(Canceled());
        }
    });
}

void LoopAwaiter::await_resume() const
{
    if (wait->error) {
        std::rethrow_exception(wait->error);
    }
}

} // namespace detail

TaskLoop& TaskLoop::Instance()
{
    static TaskLoop loop;
    return loop;
}

void TaskLoop::Reset()
{
    TaskLoop& loop = Instance();
    loop.CancelAll();
    loop.m_Update.waits.clear();
    loop.m_EndOfFrame.waits.clear();
    loop.m_Frame = 0;
    ++loop.m_Resets;
}

void TaskLoop::Add(LoopTiming timing, std::shared_ptr<detail::LoopWait> wait)
{
    (timing == LoopTiming::Update ? m_Update : m_EndOfFrame).waits.push_back(std::move(wait));
}

void TaskLoop::AddTimer(double seconds, std::function<void()> callback)
{
    auto wait = std::make_shared<detail::LoopWait>();
    const double due = Core::Time::timeAsDouble() + seconds;
    const std::uint64_t frame = m_Frame;
    wait->poll = [this, due, frame] { return m_Frame > frame && Core::Time::timeAsDouble() >= due - kTimeSlack; };
    wait->resume = [callback = std::move(callback)](const std::exception_ptr& error) {
        if (!error) {
            callback();
        }
    };
    Add(LoopTiming::Update, std::move(wait));
}

void TaskLoop::Pass(List& list)
{
    // Waits added while this pass runs are polled from the next pass on. They are
    // only ever appended, so the first `count` entries are the ones due now; each is
    // held by value while it runs, since a resumed task may grow the list. A reset
    // from inside the pass ends it.
    auto& waits = list.waits;
    const std::size_t count = waits.size();
    const std::uint64_t resets = m_Resets;
    for (std::size_t i = 0; i < count && resets == m_Resets; ++i) {
        const auto wait = waits[i];
        if (wait->done) {
            continue;
        }
        bool over = false;
        std::exception_ptr error;
        try {
            over = wait->poll();
        } catch (...) {
            over = true;
            error = std::current_exception();
        }
        if (over) {
            wait->End(std::move(error));
        }
    }
    waits.erase(std::remove_if(waits.begin(), waits.end(), [](const auto& w) { return w->done; }), waits.end());
}

void TaskLoop::CancelAll()
{
    // A cancelled task may start new waits (a clean-up step that awaits): cancel
    // those as well, a bounded number of rounds.
    for (int round = 0; round < 16 && PendingCount() > 0; ++round) {
        std::vector<std::shared_ptr<detail::LoopWait>> all = m_Update.waits;
        all.insert(all.end(), m_EndOfFrame.waits.begin(), m_EndOfFrame.waits.end());
        for (const auto& wait : all) {
            wait->End(Canceled());
        }
        for (List* list : {&m_Update, &m_EndOfFrame}) {
            auto& waits = list->waits;
            waits.erase(std::remove_if(waits.begin(), waits.end(), [](const auto& w) { return w->done; }), waits.end());
        }
    }
    if (PendingCount() > 0) {
        Core::LogWarning("Tasks kept waiting on the main loop after being cancelled: " +
                         std::to_string(PendingCount()));
    }
}

std::size_t TaskLoop::PendingCount() const
{
    std::size_t count = 0;
    for (const List* list : {&m_Update, &m_EndOfFrame}) {
        for (const auto& w : list->waits) {
            count += w->done ? 0 : 1;
        }
    }
    return count;
}

namespace {

detail::LoopAwaiter Wait(LoopTiming timing, std::function<bool()> poll, CancellationToken token, bool checkAtOnce)
{
    auto wait = std::make_shared<detail::LoopWait>();
    wait->poll = std::move(poll);
    return detail::LoopAwaiter{std::move(wait), timing, std::move(token), checkAtOnce};
}

} // namespace

// Each wait below awaits a named awaiter: GCC 12 may destroy a temporary one twice.
Task<> Delay(double seconds, CancellationToken token)
{
    TaskLoop& loop = TaskLoop::Instance();
    const double due = Core::Time::timeAsDouble() + seconds;
    const std::uint64_t frame = loop.Frame();
    auto awaiter = Wait(
        LoopTiming::Update,
        [&loop, due, frame] { return loop.Frame() > frame && Core::Time::timeAsDouble() >= due - kTimeSlack; },
        std::move(token), false);
    co_await awaiter;
}

Task<> NextFrame(CancellationToken token)
{
    co_await DelayFrame(1, std::move(token));
}

Task<> DelayFrame(int frames, CancellationToken token)
{
    TaskLoop& loop = TaskLoop::Instance();
    const std::uint64_t due = loop.Frame() + static_cast<std::uint64_t>(std::max(frames, 1));
    auto awaiter = Wait(
        LoopTiming::Update, [&loop, due] { return loop.Frame() >= due; }, std::move(token), false);
    co_await awaiter;
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token)
{
    auto awaiter = Wait(LoopTiming::Update, std::move(condition), std::move(token), true);
    co_await awaiter;
}

Task<> PollUntil(std::function<bool()> condition, CancellationToken token)
{
    auto awaiter = Wait(LoopTiming::Update, std::move(condition), std::move(token), false);
    co_await awaiter;
}

Task<> WaitForEndOfFrame(CancellationToken token)
{
    auto awaiter = Wait(
        LoopTiming::EndOfFrame, [] { return true; }, std::move(token), false);
    co_await awaiter;
}

} // namespace Platform::Async

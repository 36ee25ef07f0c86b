/*
 * Drives coroutine tasks by hand and checks what their awaiters see. Each test completes, fails,
 * cancels or abandons a CompletionSource and expects the waiting coroutine to have run on by the
 * time that call returns, so no loop is pumped. The small coroutines below supply the awaiters and
 * the failures. The tests of unobserved errors read a LogCapture or listen on the scheduler's
 * event, and the last two cover waiting for a group.
 */
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"
#include "platform/async/TaskLoop.h"
#include "platform/async/UnobservedTaskException.h"
#include "platform/async/WhenAll.h"
#include "platform/core/Log.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Platform::Async;
using Platform::Testing::LogCapture;
using Platform::Testing::TestLoop;

namespace {

Task<int> AddOne(Task<int> inner)
{
    co_return co_await inner + 1;
}

Task<> Fail(const std::string& message)
{
    // This co_await makes the function a coroutine. Without it the throw would leave Fail itself
    // instead of ending the returned task.
    co_await CompletedTask();
    throw std::runtime_error(message);
}

// The coroutine keeps a reference to trace, so the vector must outlive the task. Only a
// cancellation is caught; another error would end the returned task.
Task<> Trace(Task<> inner, std::vector<std::string>& trace)
{
    trace.push_back("before");
    try {
        co_await inner;
        trace.push_back("after");
    } catch (const OperationCanceledException&) {
        trace.push_back("canceled");
    }
}

} // namespace

TEST(Task, ACompletedTaskIsReadAtOnceAndAnAwaiterResumesWhenTheSourceCompletes)
{
    EXPECT_EQ(AddOne(FromResult(1)).GetResult(), 2);

    CompletionSource<int> source;
    Task<int> chained = AddOne(source.GetTask());
    EXPECT_FALSE(chained.IsCompleted());
    EXPECT_TRUE(source.TrySetResult(41));
    // The refused 7 never reaches the chain, which already holds 41 + 1 = 42.
    EXPECT_FALSE(source.TrySetResult(7)) << "a source completes once";
    ASSERT_TRUE(chained.IsCompletedSuccessfully());
    EXPECT_EQ(chained.GetResult(), 42);
}

TEST(Task, ErrorsAndCancellationsReachTheAwaiter)
{
    CompletionSource<int> failing;
    Task<int> chained = AddOne(failing.GetTask());
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("boom")));
    EXPECT_TRUE(chained.IsFaulted());
    EXPECT_THROW(chained.GetResult(), std::runtime_error);

    CompletionSource<int> canceled;
    Task<int> second = AddOne(canceled.GetTask());
    canceled.TrySetCanceled();
    EXPECT_TRUE(second.IsCanceled());
    EXPECT_THROW(second.GetResult(), OperationCanceledException);
}

TEST(Task, AnAbandonedSourceEndsItsTaskWithACancellation)
{
    std::vector<std::string> trace;
    Task<> waiting;
    {
        // The source is destroyed at the end of this block with its task still pending, which
        // resumes Trace into its catch.
        CompletionSource<> source;
        waiting = Trace(source.GetTask(), trace);
        EXPECT_EQ(trace, std::vector<std::string>{"before"});
    }
    // Trace swallowed the cancellation, so its own task counts as successful.
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
    EXPECT_EQ(trace, (std::vector<std::string>{"before", "canceled"}));
}

TEST(Task, AFailureNobodyAwaitsIsLoggedOnceAndACancellationIsNot)
{
    LogCapture log;
    CompletionSource<> gate;
    // The gate is a parameter rather than a capture, so the coroutine holds its own handle and
    // does not depend on the lambda object after the first suspension.
    auto later = [](Task<> gate) -> Task<> {
        co_await gate;
        throw std::runtime_error("forgotten failure");
    };
    later(gate.GetTask()).Forget();
    EXPECT_FALSE(log.Contains("forgotten failure"));
    gate.TrySetResult();
    EXPECT_TRUE(log.Contains("forgotten failure"));

    Fail("dropped failure").Forget();
    (void)FromCanceled();
    {
        // Nothing calls Forget here: the destructor at the end of the block has to report the
        // failure.
        Task<> dropped = Fail("unread failure");
    }
    int lines = 0;
    for (const auto& l : log.lines()) {
        lines += l.type == static_cast<int>(Platform::Core::LogType::Exception) ? 1 : 0;
    }
    // One line each for the forgotten, dropped and unread failures; the canceled task adds none.
    EXPECT_EQ(lines, 3);
    EXPECT_TRUE(log.Contains("dropped failure"));
    EXPECT_TRUE(log.Contains("unread failure"));

    Task<> awaited = Fail("caller's failure");
    EXPECT_THROW(awaited.GetResult(), std::runtime_error);
    // Letting go of the task is the moment an unread error would be logged, but GetResult has
    // already handed this one over.
    awaited = {};
    EXPECT_FALSE(log.Contains("caller's failure")) << "an error read by the caller is not logged";
}

TEST(Task, ListenersOfUnobservedFailuresTakeThemInPlaceOfTheDefaultLine)
{
    LogCapture log;
    std::vector<std::string> seen;
    auto& event = TaskScheduler::UnobservedTaskException();
    // The listener writes to seen through a reference, so it has to be removed before the test
    // ends.
    const auto token = event.Add([&](const std::exception_ptr& e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            seen.push_back(x.what());
        }
    });
    Fail("forgotten").Forget();
    {
        Task<> dropped = Fail("dropped");
    }
    (void)FromCanceled();
    EXPECT_EQ(seen, (std::vector<std::string>{"forgotten", "dropped"})) << "no cancellation";
    EXPECT_FALSE(log.Contains("forgotten"));

    const auto throwing = event.Add([](const std::exception_ptr&) { throw std::runtime_error("listener broke"); });
    // Both listeners are registered now: the first still records the message, and the throw from
    // the second brings the log line back.
    Fail("kept anyway").Forget();
    EXPECT_TRUE(log.Contains("kept anyway")) << "a failing listener falls back to the line";
    event.Remove(throwing);
    event.Remove(token);
    Fail("after").Forget();
    EXPECT_TRUE(log.Contains("after"));
    // The third entry is "kept anyway"; "after" failed once the listeners were gone.
    EXPECT_EQ(seen.size(), 3u);
}

TEST(WhenAll, WaitsForEveryTaskAndKeepsTheOrderOfTheList)
{
    CompletionSource<int> a, b;
    Task<std::vector<int>> all = WhenAll(std::vector<Task<int>>{a.GetTask(), b.GetTask()});
    // WhenAll awaits in list order and is still suspended on a, so the end of b goes unnoticed
    // until a has given its value.
    b.TrySetResult(2);
    EXPECT_FALSE(all.IsCompleted());
    a.TrySetResult(1);
    ASSERT_TRUE(all.IsCompletedSuccessfully());
    EXPECT_EQ(all.GetResult(), (std::vector<int>{1, 2}));

    // A failure does not end the wait early, and wins over a cancellation.
    CompletionSource<> c, d, e;
    Task<> group = WhenAll(std::vector<Task<>>{c.GetTask(), d.GetTask(), e.GetTask()});
    c.TrySetCanceled();
    d.TrySetException(std::make_exception_ptr(std::runtime_error("second")));
    EXPECT_FALSE(group.IsCompleted());
    e.TrySetResult();
    EXPECT_TRUE(group.IsFaulted());
    EXPECT_THROW(group.GetResult(), std::runtime_error);
}

TEST(WhenAny, EndsWithTheFirstTaskToEnd)
{
    CompletionSource<int> a, b;
    Task<int> any = WhenAny(std::vector<Task<int>>{a.GetTask(), b.GetTask()});
    EXPECT_FALSE(any.IsCompleted());
    b.TrySetResult(5);
    ASSERT_TRUE(any.IsCompletedSuccessfully());
    // The result is the position of b in the list, not its value 5.
    EXPECT_EQ(any.GetResult(), 1);
    // The late end still runs its callback, whose TrySetResult(0) is refused because the race is
    // already decided.
    a.TrySetResult(1);

    CompletionSource<> failing, other;
    Task<int> failed = WhenAny(std::vector<Task<>>{failing.GetTask(), other.GetTask()});
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("first")));
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.GetResult(), std::runtime_error);
    // WhenAny is a coroutine, so even the empty list is reported through the task and not by the
    // call.
    EXPECT_THROW(WhenAny(std::vector<Task<>>{}).GetResult(), std::invalid_argument);
}

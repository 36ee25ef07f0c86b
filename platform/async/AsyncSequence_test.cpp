/*
 * Checks that a sequence's producer and consumer take turns, that errors and cancellation cross
 * between them, and that PollUntil tests once per update. Producer and consumer write into one
 * trace, whose order shows who ran when. They resume each other directly, so just the tests that
 * wait on a condition need a test loop.
 */
#include "platform/async/AsyncSequence.h"
#include "platform/async/TaskLoop.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Platform::Async;
using Platform::Testing::TestLoop;

namespace {

// Writes 1, 2, 3, noting each step, then fails when asked to.
AsyncSequence<int> Counting(std::vector<std::string>& trace, bool fail = false)
{
    // The trace is captured by reference and must outlive every enumerator: disposing one may
    // still resume its producer, which writes to it.
    return AsyncSequence<int>([&trace, fail](AsyncWriter<int> writer, CancellationToken) -> Task<> {
        try {
            for (int i = 1; i <= 3; ++i) {
                trace.push_back("make " + std::to_string(i));
                Task<> written = writer.YieldAsync(i);
                co_await written;
            }
        } catch (const OperationCanceledException&) {
            trace.push_back("producer cancelled");
            // Rethrown so that the producer ends as cancelled instead of going on to the lines
            // below.
            throw;
        }
        if (fail) {
            throw std::runtime_error("producer failed");
        }
        trace.push_back("producer done");
    });
}

Task<> Consume(AsyncEnumerator<int>& e, int count, std::vector<std::string>& trace)
{
    for (int i = 0; i < count; ++i) {
        Task<bool> next = e.MoveNextAsync();
        // A false answer ends the loop early, so a count larger than the sequence is fine.
        if (!co_await next) {
            break;
        }
        trace.push_back("got " + std::to_string(e.Current()));
    }
}

} // namespace

TEST(AsyncSequence, TheProducerMakesEachValueOnlyWhenTheConsumerAsks)
{
    std::vector<std::string> trace;
    AsyncSequence<int> sequence = Counting(trace);
    AsyncEnumerator<int> e = sequence.GetAsyncEnumerator();
    EXPECT_TRUE(trace.empty()) << "nothing runs before the first ask";

    Task<> first = Consume(e, 2, trace);
    // The second ask completes the write of 1, which resumes the producer to make 2. It then waits
    // in that write, as no third ask comes.
    EXPECT_EQ(trace, (std::vector<std::string>{"make 1", "got 1", "make 2", "got 2"}))
        << "the third value waits for the next ask";
    // Asks a third time for 3 and a fourth time to learn that the producer has ended; the fifth
    // ask is never made.
    Task<> rest = Consume(e, 5, trace);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"make 1", "got 1", "make 2", "got 2", "make 3", "got 3", "producer done"}));
    EXPECT_TRUE(rest.IsCompletedSuccessfully());
    EXPECT_FALSE(e.MoveNextAsync().GetResult()) << "an ended sequence keeps answering false";

    // Cold: a second enumerator runs a producer of its own.
    trace.clear();
    AsyncEnumerator<int> again = sequence.GetAsyncEnumerator();
    EXPECT_TRUE(again.MoveNextAsync().GetResult());
    EXPECT_EQ(again.Current(), 1);
}

TEST(AsyncSequence, AProducerErrorReachesTheConsumerAndDisposalCancelsTheProducer)
{
    std::vector<std::string> trace;
    // The sequence is a temporary; the enumerator has its own copy of the producer.
    AsyncEnumerator<int> failing = Counting(trace, true).GetAsyncEnumerator();
    // Three values arrive first; the fourth ask gets the producer's error, which ends Consume and
    // is stored in its task.
    Task<> all = Consume(failing, 10, trace);
    EXPECT_THROW(all.GetResult(), std::runtime_error);

    trace.clear();
    CancellationTokenSource source;
    {
        AsyncEnumerator<int> dropped = Counting(trace).GetAsyncEnumerator(source.Token());
        EXPECT_TRUE(dropped.MoveNextAsync().GetResult());
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"make 1", "producer cancelled"}))
        << "a dropped enumerator ends the write its producer waits on";
    // The link runs one way: disposal cancels the enumerator's linked source, not the one it
    // follows.
    EXPECT_FALSE(source.IsCancellationRequested()) << "the caller's own source is not touched";

    // The enumerator's token follows the caller's.
    bool sawCancel = false;
    AsyncSequence<int> watching([&sawCancel](AsyncWriter<int>, CancellationToken token) -> Task<> {
        // The token is only read in the condition, not passed to the wait, so the wait ends
        // normally and the producer reaches its last line.
        Task<> cancelled = WaitUntil([token] { return token.IsCancellationRequested(); });
        co_await cancelled;
        sawCancel = true;
    });
    TestLoop loop;
    AsyncEnumerator<int> e = watching.GetAsyncEnumerator(source.Token());
    Task<bool> next = e.MoveNextAsync();
    source.Cancel();
    // The condition is tested by the loop, so the producer sees the cancellation only once a frame
    // runs.
    loop.Step(0.1);
    EXPECT_TRUE(sawCancel);
    // The producer ended without writing, so the pending ask is answered false.
    EXPECT_FALSE(next.GetResult());
}

TEST(TaskLoop, PollUntilTestsOncePerUpdateFromTheNextOneOn)
{
    TestLoop loop;
    int tests = 0;
    bool ready = true;
    Task<> polled = PollUntil([&] {
        ++tests;
        return ready;
    });
    EXPECT_EQ(tests, 0) << "a condition that already holds is not tested at once";
    EXPECT_FALSE(polled.IsCompleted());
    // Made false before the first update, so that the three steps count tests without ending the
    // wait.
    ready = false;
    loop.Steps(3, 0.1);
    EXPECT_EQ(tests, 3);
    ready = true;
    loop.Step(0.1);
    EXPECT_TRUE(polled.IsCompletedSuccessfully());

    CancellationTokenSource source;
    Task<> cancelled = PollUntil([] { return false; }, source.Token());
    source.Cancel();
    // No loop step comes between the cancellation and this check.
    EXPECT_TRUE(cancelled.IsCanceled()) << "the token ends the wait at once";
}

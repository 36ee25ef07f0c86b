/*
 * Drives WhenAllOrException through completion sources, so that each test decides when and how an
 * operation ends. Both tests start the wait, end the pending operations afterwards and then read
 * one outcome per operation, checking a failure by rethrowing its stored exception.
 */
#include "profiles/profiles/synchronization/TaskExtensions.h"

#include "platform/async/CompletionSource.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Quillet::Profiles::Synchronization::Utilities {
namespace {

using Platform::Async::CompletionSource;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;

TEST(TaskExtensions, EveryOperationEndsBeforeTheWaitWithOneOutcomeEachInOrder)
{
    std::vector<CompletionSource<std::string>> sources(3);
    std::vector<Task<std::string>> tasks;
    for (const auto& source : sources) {
        tasks.push_back(source.GetTask());
    }
    const auto all = TaskExtensions::WhenAllOrException(std::move(tasks));

    // Ended out of list order, second and third before first, so the outcomes match the sources by
    // position only if the list's order is kept rather than the order of ending.
    sources[1].TrySetException(std::make_exception_ptr(std::runtime_error("second failed")));
    sources[2].TrySetResult("third");
    EXPECT_FALSE(all.IsCompleted()) << "a failure does not end the wait";
    sources[0].TrySetResult("first");
    ASSERT_TRUE(all.IsCompletedSuccessfully());

    const auto outcomes = all.GetResult();
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_TRUE(outcomes[0].IsSuccess());
    EXPECT_EQ(outcomes[0].Result(), "first");
    EXPECT_FALSE(outcomes[1].IsSuccess());
    EXPECT_THROW(std::rethrow_exception(outcomes[1].Exception()), std::runtime_error);
    EXPECT_TRUE(outcomes[2].IsSuccess());
    EXPECT_EQ(outcomes[2].Result(), "third");
}

TEST(TaskExtensions, ACancellationIsAnOutcomeAndNoOperationsEndAtOnce)
{
    CompletionSource<int> cancelled;
    // The second task has already ended when the wait starts, while the first is still pending.
    std::vector<Task<int>> tasks{cancelled.GetTask(), Platform::Async::FromResult(7)};
    const auto all = TaskExtensions::WhenAllOrException(std::move(tasks));
    cancelled.TrySetCanceled();
    const auto outcomes = all.GetResult();
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_FALSE(outcomes[0].IsSuccess());
    EXPECT_THROW(std::rethrow_exception(outcomes[0].Exception()), OperationCanceledException);
    EXPECT_EQ(outcomes[1].Result(), 7);

    // With no tasks there is nothing that could end the wait later, so it has to be complete on
    // return.
    const auto none = TaskExtensions::WhenAllOrException(std::vector<Task<int>>{});
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_TRUE(none.GetResult().empty());
}

} // namespace
} // namespace Quillet::Profiles::Synchronization::Utilities

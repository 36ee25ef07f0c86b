#include "profiles/sync/CompositeSynchronizer.h"

namespace Quillet::Synchronization::detail {

using Platform::Async::CompletionSource;
using Platform::Async::Task;

namespace {

// Reads the task's outcome, so that an error arriving after the first is
// dropped, not logged as unobserved.
Task<> Watch(Task<SynchronizationState> task, CompletionSource<> all, std::shared_ptr<std::size_t> remaining)
{
    try {
        co_await task;
    } catch (...) {
        all.TrySetException(std::current_exception());
        co_return;
    }
    if (--*remaining == 0) {
        all.TrySetResult();
    }
}

} // namespace

Task<> WhenAllOrFirstError(std::vector<Task<SynchronizationState>> tasks)
{
    const CompletionSource<> all;
    if (tasks.empty()) {
        all.TrySetResult();
    }
    const auto remaining = std::make_shared<std::size_t>(tasks.size());
    for (auto& task : tasks) {
        Watch(std::move(task), all, remaining).Forget();
    }
    Task<> ended = all.GetTask();
    co_await ended;
}

} // namespace Quillet::Synchronization::detail

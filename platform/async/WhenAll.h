#pragma once
// Waiting for several tasks: all of them, or the first to end.

#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"

#include <exception>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Platform::Async {

namespace detail {

// The outcome of a group: an error wins over a cancellation, the earlier task in
// the list over a later one.
struct GroupOutcome {
    std::exception_ptr error;
    std::exception_ptr cancellation;

    void Add(std::exception_ptr e)
    {
        if (IsCancellation(e)) {
            if (!cancellation) {
                cancellation = std::move(e);
            }
        } else if (!error) {
            error = std::move(e);
        }
    }
    void RethrowIfAny() const
    {
        if (error) {
            std::rethrow_exception(error);
        }
        if (cancellation) {
            std::rethrow_exception(cancellation);
        }
    }
};

} // namespace detail

// Ends when every task has ended: with the values in the order of the list, or
// with the first error (a cancellation only when no task failed otherwise).
template <typename T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks)
{
    detail::GroupOutcome outcome;
    std::vector<T> values;
    values.reserve(tasks.size());
    for (auto& task : tasks) {
        try {
            values.push_back(co_await task);
        } catch (...) {
            outcome.Add(std::current_exception());
        }
    }
    outcome.RethrowIfAny();
    co_return values;
}

inline Task<> WhenAll(std::vector<Task<>> tasks)
{
    detail::GroupOutcome outcome;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            outcome.Add(std::current_exception());
        }
    }
    outcome.RethrowIfAny();
}

// Ends when the first task ends, with its index in the list (the lowest index
// when several have already ended), or with that task's error. The others go on.
template <typename T>
Task<int> WhenAny(std::vector<Task<T>> tasks)
{
    if (tasks.empty()) {
        throw std::invalid_argument("WhenAny needs at least one task");
    }
    int winner = -1;
    for (int i = 0; i < static_cast<int>(tasks.size()); ++i) {
        if (tasks[static_cast<size_t>(i)].IsCompleted()) {
            winner = i;
            break;
        }
    }
    if (winner < 0) {
        CompletionSource<int> first;
        for (int i = 0; i < static_cast<int>(tasks.size()); ++i) {
            tasks[static_cast<size_t>(i)].OnCompleted([first, i] { first.TrySetResult(i); });
        }
        winner = co_await first.GetTask();
    }
    const auto& won = tasks[static_cast<size_t>(winner)];
    if (!won.IsCompletedSuccessfully()) {
        co_await won;
    }
    co_return winner;
}

} // namespace Platform::Async

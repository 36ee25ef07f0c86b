#pragma once
// Waiting for a batch of operations without ending early: each operation's
// outcome, a result or the error it ended with (a cancellation included),
// becomes a value, so that the caller decides per operation what a failure
// means.

#include "platform/async/Task.h"
#include "platform/async/WhenAll.h"

#include <exception>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quillet::Profiles::Synchronization::Utilities {

class TaskExtensions {
public:
    // The outcome of one operation; immutable once made.
    template <class T>
    class ResultOrException {
    public:
        explicit ResultOrException(T result) : m_IsSuccess(true), m_Result(std::move(result)) {}
        explicit ResultOrException(std::exception_ptr exception) : m_Exception(std::move(exception)) {}

        bool IsSuccess() const { return m_IsSuccess; }
        // Meaningful only on success.
        const T& Result() const { return m_Result; }
        // Meaningful only on failure.
        const std::exception_ptr& Exception() const { return m_Exception; }

    private:
        bool m_IsSuccess = false;
        T m_Result{};
        std::exception_ptr m_Exception;
    };

    // One outcome per task, in the order of the list, once every task has ended;
    // never fails. The tasks run on their own meanwhile.
    template <class T>
    requires(!std::is_void_v<T>) static Platform::Async::Task<std::vector<ResultOrException<T>>> WhenAllOrException(
        std::vector<Platform::Async::Task<T>> tasks)
    {
        std::vector<Platform::Async::Task<ResultOrException<T>>> wrapped;
        wrapped.reserve(tasks.size());
        for (auto& task : tasks) {
            wrapped.push_back(WrapResultOrException(std::move(task)));
        }
        return Platform::Async::WhenAll(std::move(wrapped));
    }

private:
    template <class T>
    static Platform::Async::Task<ResultOrException<T>> WrapResultOrException(Platform::Async::Task<T> task)
    {
        try {
            co_return ResultOrException<T>(co_await task);
        } catch (...) {
            co_return ResultOrException<T>(std::current_exception());
        }
    }
};

} // namespace Quillet::Profiles::Synchronization::Utilities

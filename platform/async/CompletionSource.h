#pragma once
// A task completed from outside: whoever holds the source sets its value, its
// error or its cancellation, once. When the last copy of a source goes away
// with the task still pending, the task ends with a cancellation, so that
// nothing waits for ever on a source nobody can complete any more.

#include "platform/async/Task.h"

#include <exception>
#include <memory>
#include <utility>

namespace Platform::Async {

namespace detail {

template <typename T>
class CompletionState {
public:
    CompletionState() : m_State(std::make_shared<TaskState<T>>()) {}
    CompletionState(const CompletionState&) = delete;
    CompletionState& operator=(const CompletionState&) = delete;
    ~CompletionState() { TrySetCanceled(); }

    Task<T> GetTask() const { return Task<T>(m_State); }

    template <typename... U>
    bool TrySetResult(U&&... value)
    {
        if (m_State->done) {
            return false;
        }
        if constexpr (!std::is_void_v<T>) {
            m_State->value.emplace(std::forward<U>(value)...);
        }
        Finish();
        return true;
    }

    bool TrySetException(std::exception_ptr error)
    {
        if (m_State->done) {
            return false;
        }
        m_State->SetError(std::move(error));
        Finish();
        return true;
    }

    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

private:
    void Finish()
    {
        const auto keep = m_State;
        keep->Complete();
    }

    std::shared_ptr<TaskState<T>> m_State;
};

} // namespace detail

template <typename T = void>
class CompletionSource {
public:
    CompletionSource() : m_State(std::make_shared<detail::CompletionState<T>>()) {}

    Task<T> GetTask() const { return m_State->GetTask(); }

    // Each returns false when the task had already ended.
    template <typename... U>
    bool TrySetResult(U&&... value) const
    {
        const auto keep = m_State;
        return keep->TrySetResult(std::forward<U>(value)...);
    }
    bool TrySetException(std::exception_ptr error) const
    {
        const auto keep = m_State;
        return keep->TrySetException(std::move(error));
    }
    bool TrySetCanceled() const
    {
        const auto keep = m_State;
        return keep->TrySetCanceled();
    }

private:
    std::shared_ptr<detail::CompletionState<T>> m_State;
};

template <typename T = void>
Task<T> FromException(std::exception_ptr error)
{
    CompletionSource<T> source;
    source.TrySetException(std::move(error));
    return source.GetTask();
}

template <typename T = void>
Task<T> FromCanceled()
{
    CompletionSource<T> source;
    source.TrySetCanceled();
    return source.GetTask();
}

} // namespace Platform::Async

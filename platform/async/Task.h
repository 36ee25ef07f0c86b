#pragma once
// Awaitable tasks resumed on the main loop. A task starts at once when it is
// called and runs until its first wait; whoever awaits it resumes in the same
// call that completes it. Copies of a task share one outcome: a value, an error
// or a cancellation (an OperationCanceledException).
//
// An error nobody awaited is never lost: a task left to run on its own
// (Forget) logs it when it fails, and any other task logs it when its last copy
// goes away. Cancellations are an expected end and are not logged.
//
// Await a braced awaiter through a named variable (`Awaiter a{...}; co_await a;`):
// GCC 12 destroys a braced temporary awaiter twice.

#include "platform/async/CancellationToken.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Platform::Async {

template <typename T = void>
class Task;

namespace detail {

// Logs the error of a task that ended without anyone reading it.
void LogUnobservedError(const std::exception_ptr& error);
bool IsCancellation(const std::exception_ptr& error);

struct TaskStateBase {
    bool done = false;
    bool observed = false;
    bool canceled = false;
    bool forgotten = false;
    std::exception_ptr error;
    std::vector<std::coroutine_handle<>> waiting;
    std::vector<std::function<void()>> callbacks;

    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase()
    {
        if (error && !observed && !canceled) {
            LogUnobservedError(error);
        }
    }

    void SetError(std::exception_ptr e)
    {
        error = std::move(e);
        canceled = IsCancellation(error);
    }

    // Resumes whoever waits, in the order they began to wait.
    void Complete()
    {
        done = true;
        if (forgotten && error && !canceled && !observed) {
            observed = true;
            LogUnobservedError(error);
        }
        auto handles = std::move(waiting);
        waiting.clear();
        auto calls = std::move(callbacks);
        callbacks.clear();
        for (auto h : handles) {
            h.resume();
        }
        for (auto& call : calls) {
            // Runs inside the completing coroutine's final step, where nothing may escape.
            try {
                call();
            } catch (...) {
                LogUnobservedError(std::current_exception());
            }
        }
    }

    void RethrowIfFailed()
    {
        observed = true;
        if (error) {
            std::rethrow_exception(error);
        }
    }
};

template <typename T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};

template <>
struct TaskState<void> : TaskStateBase {
};

template <typename T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    std::suspend_never initial_suspend() noexcept { return {}; }

    // The waiting coroutines resume while this frame is still suspended; once they
    // are back the frame runs off its end and is freed.
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename Promise>
        bool await_suspend(std::coroutine_handle<Promise> h) noexcept
        {
            const auto keep = h.promise().state;
            keep->Complete();
            return false;
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() { state->SetError(std::current_exception()); }
};

template <typename T>
struct TaskPromise : TaskPromiseBase<T> {
    Task<T> get_return_object();
    template <typename U>
    void return_value(U&& v)
    {
        this->state->value.emplace(std::forward<U>(v));
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    Task<void> get_return_object();
    void return_void() {}
};

template <typename T>
class CompletionState;

// What GetResult answers: a copy of the value (a reference for a value that
// cannot be copied, valid while the task is held).
template <typename T>
struct ResultOf {
    using Type = std::conditional_t<std::is_copy_constructible_v<T>, T, const T&>;
};
template <>
struct ResultOf<void> {
    using Type = void;
};

} // namespace detail

template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    // An empty task has no outcome: awaiting or reading one is a logic error.
    Task() = default;

    bool Valid() const { return m_State != nullptr; }
    bool IsCompleted() const { return m_State && m_State->done; }
    bool IsFaulted() const { return IsCompleted() && m_State->error && !m_State->canceled; }
    bool IsCanceled() const { return IsCompleted() && m_State->canceled; }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !m_State->error; }

    // The outcome of a completed task: its value, or its error thrown.
    typename detail::ResultOf<T>::Type GetResult() const
    {
        Require();
        if (!m_State->done) {
            throw std::logic_error("the task has not completed yet");
        }
        m_State->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) {
            return *m_State->value;
        }
    }

    // Lets the task run on its own; an error it ends with is logged.
    void Forget()
    {
        if (!m_State) {
            return;
        }
        if (m_State->done) {
            if (m_State->error && !m_State->canceled && !m_State->observed) {
                m_State->observed = true;
                detail::LogUnobservedError(m_State->error);
            }
        } else {
            m_State->forgotten = true;
        }
        m_State.reset();
    }

    // Runs once the task has completed (at once when it has).
    void OnCompleted(std::function<void()> callback) const
    {
        Require();
        if (m_State->done) {
            callback();
        } else {
            m_State->callbacks.push_back(std::move(callback));
        }
    }

    auto operator co_await() const
    {
        Require();
        struct Awaiter {
            std::shared_ptr<detail::TaskState<T>> state;
            bool await_ready() const noexcept { return state->done; }
            void await_suspend(std::coroutine_handle<> h) const { state->waiting.push_back(h); }
            T await_resume() const
            {
                state->RethrowIfFailed();
                if constexpr (!std::is_void_v<T>) {
                    if constexpr (std::is_copy_constructible_v<T>) {
                        return *state->value;
                    } else {
                        return std::move(*state->value);
                    }
                }
            }
        };
        return Awaiter{m_State};
    }

private:
    friend struct detail::TaskPromise<T>;
    friend class detail::CompletionState<T>;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : m_State(std::move(state)) {}

    void Require() const
    {
        if (!m_State) {
            throw std::logic_error("an empty task has no outcome");
        }
    }

    std::shared_ptr<detail::TaskState<T>> m_State;
};

namespace detail {

template <typename T>
Task<T> TaskPromise<T>::get_return_object()
{
    return Task<T>(this->state);
}

inline Task<void> TaskPromise<void>::get_return_object()
{
    return Task<void>(this->state);
}

} // namespace detail

// Already completed tasks.
inline Task<> CompletedTask()
{
    co_return;
}

template <typename T>
Task<std::decay_t<T>> FromResult(T&& value)
{
    co_return std::forward<T>(value);
}

} // namespace Platform::Async

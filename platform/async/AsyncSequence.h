#pragma once
// Asynchronous sequences with back-pressure: the producer awaits each value it
// writes until the consumer asks for the next one, so a value is made only when
// someone wants it. A sequence is cold: every enumerator runs its own producer,
// started by its first MoveNextAsync, with the enumerator's cancellation token.
//
//     AsyncSequence<int> counts([](AsyncWriter<int> writer, CancellationToken token) -> Task<> {
//         for (int i = 0; !token.IsCancellationRequested(); ++i) {
//             Task<> written = writer.YieldAsync(i);
//             co_await written;
//         }
//     });
//     auto e = counts.GetAsyncEnumerator(token);
//     for (Task<bool> next = e.MoveNextAsync(); co_await next; next = e.MoveNextAsync()) { use(e.Current()); }
//
// Disposing the enumerator (or dropping it) cancels its token and ends the
// producer's pending write with a cancellation; a write made after that throws
// OperationCanceledException at once, so that an abandoned producer unwinds.

#include "platform/async/CancellationToken.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Platform::Async {

namespace detail {

template <typename T>
struct SequenceState {
    std::optional<T> current;
    // The consumer's pending MoveNextAsync, and the producer's pending write.
    std::optional<CompletionSource<bool>> moveNext;
    std::optional<CompletionSource<>> written;
    CancellationTokenSource cancellation;
    bool started = false;
    bool finished = false;
    bool disposed = false;
};

// Empties the slot before its source completes: completing resumes the other
// side at once, which may fill the slot again.
template <typename Source>
Source Take(std::optional<Source>& slot)
{
    Source taken = std::move(*slot);
    slot.reset();
    return taken;
}

} // namespace detail

template <typename T>
class AsyncWriter {
public:
    // Hands the value to the consumer; ends when the consumer asks for the next one.
    Task<> YieldAsync(T value) const
    {
        const auto state = m_State.lock();
        if (!state || state->disposed) {
            return FromCanceled();
        }
        state->current = std::move(value);
        state->written.emplace();
        Task<> resumed = state->written->GetTask();
        if (state->moveNext) {
            detail::Take(state->moveNext).TrySetResult(true);
        }
        return resumed;
    }

private:
    template <typename>
    friend class AsyncEnumerator;
    explicit AsyncWriter(std::weak_ptr<detail::SequenceState<T>> state) : m_State(std::move(state)) {}
    std::weak_ptr<detail::SequenceState<T>> m_State;
};

template <typename T>
class AsyncEnumerator {
public:
    using Producer = std::function<Task<>(AsyncWriter<T>, CancellationToken)>;

    AsyncEnumerator(Producer producer, const CancellationToken& token)
        : m_Producer(std::move(producer)), m_State(std::make_shared<detail::SequenceState<T>>())
    {
        m_State->cancellation = CancellationTokenSource::CreateLinkedTokenSource(token, CancellationToken::None());
    }
    AsyncEnumerator(AsyncEnumerator&&) noexcept = default;
    AsyncEnumerator& operator=(AsyncEnumerator&& other) noexcept
    {
        if (this != &other) {
            Dispose();
            m_Producer = std::move(other.m_Producer);
            m_State = std::move(other.m_State);
        }
        return *this;
    }
    AsyncEnumerator(const AsyncEnumerator&) = delete;
    AsyncEnumerator& operator=(const AsyncEnumerator&) = delete;
    ~AsyncEnumerator() { Dispose(); }

    // True with a new Current, false once the producer has ended; the producer's
    // error (or cancellation) is thrown. One call at a time.
    Task<bool> MoveNextAsync()
    {
        const auto state = m_State;
        if (!state || state->disposed) {
            return FromException<bool>(std::make_exception_ptr(std::logic_error("the enumerator is disposed")));
        }
        if (state->finished) {
            return FromResult(false);
        }
        if (state->moveNext) {
            return FromException<bool>(
                std::make_exception_ptr(std::logic_error("MoveNextAsync called while another one waits")));
        }
        state->moveNext.emplace();
        Task<bool> answer = state->moveNext->GetTask();
        if (!state->started) {
            state->started = true;
            Run(m_Producer, state).Forget();
        } else if (state->written) {
            detail::Take(state->written).TrySetResult();
        }
        return answer;
    }

    // The value of the last MoveNextAsync that answered true.
    const T& Current() const
    {
        if (!m_State || !m_State->current) {
            throw std::logic_error("the enumerator has no current value");
        }
        return *m_State->current;
    }

    void Dispose()
    {
        const auto state = m_State;
        if (!state || state->disposed) {
            return;
        }
        state->disposed = true;
        state->cancellation.Cancel();
        if (state->written) {
            detail::Take(state->written).TrySetCanceled();
        }
        if (state->moveNext) {
            detail::Take(state->moveNext).TrySetCanceled();
        }
    }

private:
    // The producer holds only a weak reference: an enumerator dropped while its
    // producer waits leaves nothing alive but that wait.
    static Task<> Run(Producer producer, std::shared_ptr<detail::SequenceState<T>> state)
    {
        std::weak_ptr<detail::SequenceState<T>> weak = state;
        const CancellationToken token = state->cancellation.Token();
        state.reset();
        std::exception_ptr error;
        try {
            // Named first: GCC 12 destroys temporaries of an awaited expression twice.
            Task<> body = producer(AsyncWriter<T>(weak), token);
            co_await body;
        } catch (...) {
            error = std::current_exception();
        }
        const auto alive = weak.lock();
        if (!alive) {
            co_return;
        }
        alive->finished = true;
        alive->current.reset();
        if (alive->moveNext) {
            auto answer = detail::Take(alive->moveNext);
            if (error) {
                answer.TrySetException(error);
            } else {
                answer.TrySetResult(false);
            }
        }
    }

    Producer m_Producer;
    std::shared_ptr<detail::SequenceState<T>> m_State;
};

template <typename T>
class AsyncSequence {
public:
    using Producer = typename AsyncEnumerator<T>::Producer;

    AsyncSequence() = default;
    explicit AsyncSequence(Producer producer) : m_Producer(std::move(producer)) {}

    bool Valid() const { return static_cast<bool>(m_Producer); }

    AsyncEnumerator<T> GetAsyncEnumerator(const CancellationToken& token = {}) const
    {
        if (!m_Producer) {
            throw std::logic_error("an empty sequence has no producer");
        }
        return AsyncEnumerator<T>(m_Producer, token);
    }

private:
    Producer m_Producer;
};

} // namespace Platform::Async

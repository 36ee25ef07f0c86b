/*
 * Wraps one transitioner and forwards both halves to it until the wrapper is disposed. Create ties
 * the wrapper's birth to a finished intro, and DisposeAsync ties its end to the outro, both with
 * the same stored token.
 */
#include "libs/transitions/AsyncDisposableTransitioner.h"

#include <stdexcept>

namespace Mirabon::Transitions {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

AsyncDisposableTransitioner::AsyncDisposableTransitioner(std::shared_ptr<ITransitioner> transitioner,
                                                         CancellationToken cancellationToken)
    : transitioner(std::move(transitioner)), cancellationToken(std::move(cancellationToken))
{
}

Task<std::shared_ptr<AsyncDisposableTransitioner>>
AsyncDisposableTransitioner::Create(std::shared_ptr<ITransitioner> transitioner, CancellationToken cancellationToken)
{
    if (!transitioner) {
        throw std::invalid_argument("transitioner");
    }
    // The token is copied into the wrapper, not moved, because the intro below uses it too.
    auto wrapper = std::make_shared<AsyncDisposableTransitioner>(std::move(transitioner), cancellationToken);
    co_await wrapper->Intro(cancellationToken);
    co_return wrapper;
}

Task<> AsyncDisposableTransitioner::Intro(CancellationToken token)
{
    if (!transitioner) {
        throw std::logic_error("The transitioner scope is disposed");
    }
    return transitioner->Intro(std::move(token));
}

Task<> AsyncDisposableTransitioner::Outro(CancellationToken token)
{
    if (!transitioner) {
        throw std::logic_error("The transitioner scope is disposed");
    }
    return transitioner->Outro(std::move(token));
}

Task<> AsyncDisposableTransitioner::DisposeAsync()
{
    // The local reference keeps the transitioner alive if Dispose clears the member while the
    // outro is still playing.
    if (const auto wrapped = transitioner) {
        co_await wrapped->Outro(cancellationToken);
    }
    Dispose();
}

void AsyncDisposableTransitioner::Dispose()
{
    if (isDisposed) {
        return;
    }
    isDisposed = true;
    // Only the reference is dropped: the wrapped transitioner's own Dispose is not called, so its
    // owner keeps that duty.
    transitioner = nullptr;
}

} // namespace Mirabon::Transitions

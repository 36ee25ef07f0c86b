#pragma once
// A covering as a scope: made once the intro has played; disposing it
// asynchronously plays the outro, disposing it plainly only lets it go.

#include "libs/transitions/ITransitioner.h"

#include <memory>

namespace Mirabon::Transitions {

class AsyncDisposableTransitioner : public ITransitioner {
public:
    AsyncDisposableTransitioner(std::shared_ptr<ITransitioner> transitioner,
                                Platform::Async::CancellationToken cancellationToken);

    // The wrapper of the transitioner, returned once its intro has played.
    static Platform::Async::Task<std::shared_ptr<AsyncDisposableTransitioner>>
    Create(std::shared_ptr<ITransitioner> transitioner, Platform::Async::CancellationToken cancellationToken = {});

    Platform::Async::Task<> Intro(Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<> Outro(Platform::Async::CancellationToken cancellationToken) override;
    // Plays the outro with the stored token, then lets the transitioner go. A
    // wrapper already disposed has nothing left to play and ends at once.
    Platform::Async::Task<> DisposeAsync();
    void Dispose() override;

    bool IsDisposed() const { return isDisposed; }

private:
    std::shared_ptr<ITransitioner> transitioner;
    Platform::Async::CancellationToken cancellationToken;
    bool isDisposed = false;
};

} // namespace Mirabon::Transitions

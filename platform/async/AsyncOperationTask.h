#pragma once
// Awaiting the engine's asynchronous scene operations.

#include "platform/async/CancellationToken.h"
#include "platform/async/Progress.h"
#include "platform/async/Task.h"

#include <memory>

namespace Platform::Engine {
class AsyncOperation;
}

namespace Platform::Async {

// Ends when the operation is done. Once per frame until then the operation's
// progress goes to the sink, the last report being the one that saw it done. A
// cancelled token ends the wait with a cancellation; the operation itself goes on.
Task<> ToTask(std::shared_ptr<Engine::AsyncOperation> operation, std::shared_ptr<IProgress<float>> progress = nullptr,
              CancellationToken token = {});

} // namespace Platform::Async

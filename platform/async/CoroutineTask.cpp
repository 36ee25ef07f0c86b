#include "platform/async/CoroutineTask.h"

#include "platform/async/CompletionSource.h"
#include "platform/engine/Routine.h"

#include <stdexcept>

namespace Platform::Async {

Task<> ToTask(std::shared_ptr<Engine::Coroutine> coroutine)
{
    if (!coroutine) {
        throw std::invalid_argument("no routine to await");
    }
    CompletionSource<> ended;
    coroutine->OnEnded([ended] { ended.TrySetResult(); });
    co_await ended.GetTask();
}

} // namespace Platform::Async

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
    std::weak_ptr<Engine::Coroutine> watched = coroutine;
    coroutine->OnEnded([ended, watched] {
        const auto c = watched.lock();
        const auto outcome = c ? c->outcome() : Engine::Coroutine::Outcome::Stopped;
        if (outcome == Engine::Coroutine::Outcome::Finished) {
            ended.TrySetResult();
        } else if (outcome == Engine::Coroutine::Outcome::Failed) {
            ended.TrySetException(std::make_exception_ptr(std::runtime_error("The awaited routine failed")));
        } else {
            ended.TrySetCanceled();
        }
    });
    co_await ended.GetTask();
}

} // namespace Platform::Async

/*
 * Turns an engine operation into a task by handing the task loop a poll that reports progress and
 * asks whether the operation is done.
 */
#include "platform/async/AsyncOperationTask.h"

#include "platform/async/TaskLoop.h"
#include "platform/engine/SceneManager.h"

#include <stdexcept>

namespace Platform::Async {

Task<> ToTask(std::shared_ptr<Engine::AsyncOperation> operation, std::shared_ptr<IProgress<float>> progress,
              CancellationToken token)
{
    if (!operation) {
        // Thrown inside the coroutine, so it is kept in the task and appears when the result is
        // taken.
        throw std::invalid_argument("no operation to await");
    }
    auto wait = std::make_shared<detail::LoopWait>();
    // The captured pointers keep the operation and the sink alive while the poll exists.
    wait->poll = [operation, progress] {
        if (progress) {
            progress->Report(operation->progress());
        }
        return operation->isDone();
    };
    // A named awaiter: GCC 12 destroys a braced temporary awaiter twice.
    detail::LoopAwaiter awaiter{std::move(wait), LoopTiming::Update, std::move(token), true};
    co_await awaiter;
}

} // namespace Platform::Async

/*
 * Plays a covering with no state shared between callers: one overload runs all three steps in a
 * single task, the other returns a scope and leaves the outro to the caller.
 */
#include "libs/transitions/TransitionerExtensions.h"

#include <stdexcept>

namespace Mirabon::Transitions {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

Task<> TransitionerExtensions::Transition(std::shared_ptr<ITransitioner> transitioner,
                                          ITransitionerManager::TransitionTask task,
                                          CancellationToken cancellationToken)
{
    if (!transitioner) {
        throw std::invalid_argument("transitioner");
    }
    if (!task) {
        throw std::invalid_argument("task");
    }
    // The coroutine holds its parameters by value, so the transitioner and the task live until the
    // last await. The transitioner is not disposed at the end; that stays with its owner.
    co_await transitioner->Intro(cancellationToken);
    co_await task(cancellationToken);
    co_await transitioner->Outro(cancellationToken);
}

Task<std::shared_ptr<AsyncDisposableTransitioner>>
TransitionerExtensions::Transition(std::shared_ptr<ITransitioner> transitioner, CancellationToken cancellationToken)
{
    return AsyncDisposableTransitioner::Create(std::move(transitioner), std::move(cancellationToken));
}

} // namespace Mirabon::Transitions

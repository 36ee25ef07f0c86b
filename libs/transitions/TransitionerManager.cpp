/*
 * Decides from the current transitioner and the state whether a call starts a covering, joins one
 * or waits. Only the call that set the current transitioner moves the state on and clears both.
 * Nothing here is locked, so calls are expected on the loop's thread.
 */
#include "libs/transitions/TransitionerManager.h"

#include "platform/async/TaskLoop.h"
#include "platform/core/Log.h"

#include <exception>
#include <stdexcept>

namespace Mirabon::Transitions {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

TransitionerManager::TransitionerManager(TransitionerFactory transitionerFactory)
    : transitionerFactory(std::move(transitionerFactory))
{
}

Task<> TransitionerManager::Transition(TransitionTask task, CancellationToken cancellationToken, bool intro, bool outro)
{
    if (!transitionerFactory) {
        throw std::invalid_argument("transitionerFactory");
    }
    // The factory runs before the state is looked at, so a call that joins a covering makes a
    // transitioner that goes unused.
    auto transitioner = transitionerFactory();
    co_await Transition(std::move(transitioner), std::move(task), std::move(cancellationToken), intro, outro);
}

Task<> TransitionerManager::Transition(std::shared_ptr<ITransitioner> transitioner, TransitionTask task,
                                       CancellationToken cancellationToken, bool intro, bool outro)
{
    if (!task) {
        throw std::invalid_argument("task");
    }
    if (current && state == TransitionState::OUTRO) {
        // The running covering is going away: wait for its end, then cover anew.
        co_await Platform::Async::WaitUntil([this] { return state == TransitionState::NONE; }, cancellationToken);
        // Calling the method again repeats the checks against the state as it is now. The caller's
        // own flags are replaced by true.
        co_await Transition(std::move(transitioner), std::move(task), std::move(cancellationToken), true, true);
        co_return;
    }
    if (current) {
        // Under the running covering, even while its intro still plays.
        co_await task(cancellationToken);
        co_return;
    }
    // Checked only at this point because a call that joins a covering needs no transitioner.
    if (!transitioner) {
        throw std::invalid_argument("transitioner");
    }
    // Set before the first await, so a call that arrives during the intro already finds a covering
    // to join.
    current = std::move(transitioner);
    std::exception_ptr failure;
    try {
        if (intro) {
            state = TransitionState::INTRO;
            co_await current->Intro(cancellationToken);
        }
        state = TransitionState::TASK;
        co_await task(cancellationToken);
        if (outro) {
            state = TransitionState::OUTRO;
            co_await current->Outro(cancellationToken);
        }
    } catch (...) {
        // Kept and not rethrown here, so that success, failure and cancellation all pass through
        // the same clean-up.
        failure = std::current_exception();
    }
    // However it ended, the covering goes and the manager is free again.
    const auto ended = std::move(current);
    // The manager is reset before Dispose runs, so it is free even if Dispose throws or looks at
    // it.
    current = nullptr;
    state = TransitionState::NONE;
    try {
        ended->Dispose();
    } catch (...) {
        // The first failure is the one the caller gets; a later one from Dispose is only logged.
        if (!failure) {
            failure = std::current_exception();
        } else {
            Platform::Core::LogError("Disposing a transitioner after a failed transition failed too");
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace Mirabon::Transitions

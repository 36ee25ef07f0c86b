#pragma once
// One transitioner's intro, task and outro without the manager.

#include "libs/transitions/AsyncDisposableTransitioner.h"
#include "libs/transitions/ITransitionerManager.h"

#include <memory>

namespace Mirabon::Transitions {

class TransitionerExtensions {
public:
    // Intro, task, outro; a failure at any step skips the rest, the outro too.
    static Platform::Async::Task<> Transition(std::shared_ptr<ITransitioner> transitioner,
                                              ITransitionerManager::TransitionTask task,
                                              Platform::Async::CancellationToken cancellationToken = {});
    // A scope whose asynchronous disposal plays the outro, once the intro has played.
    static Platform::Async::Task<std::shared_ptr<AsyncDisposableTransitioner>>
    Transition(std::shared_ptr<ITransitioner> transitioner, Platform::Async::CancellationToken cancellationToken = {});
};

} // namespace Mirabon::Transitions

/*
 * Each half sets one trigger and then waits a fixed number of seconds, so it ends by the clock and
 * not when the animation reports its end.
 */
#include "libs/transitions/AnimatorTransitioner.h"

#include "libs/views/MissingReference.h"
#include "platform/async/TaskLoop.h"
#include "platform/ui/Animator.h"

namespace Mirabon::Transitions {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

Task<> AnimatorTransitioner::Intro(CancellationToken cancellationToken)
{
    if (!animator) {
        hldn::ViewSystem::LogMissingReference(*this, "AnimatorTransitioner", "animator");
        co_return;
    }
    animator->SetTrigger(introTrigger);
    // A duration shorter than the clip lets the caller go on while the animation still plays.
    // Cancelling ends the wait but does not take back the trigger already set.
    co_await Platform::Async::Delay(introDuration, std::move(cancellationToken));
}

Task<> AnimatorTransitioner::Outro(CancellationToken cancellationToken)
{
    if (!animator) {
        hldn::ViewSystem::LogMissingReference(*this, "AnimatorTransitioner", "animator");
        co_return;
    }
    animator->SetTrigger(outroTrigger);
    co_await Platform::Async::Delay(outroDuration, std::move(cancellationToken));
}

} // namespace Mirabon::Transitions

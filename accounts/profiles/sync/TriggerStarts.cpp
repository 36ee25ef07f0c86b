/*
 * Starts a run and returns without waiting, with the run's task wrapped so that a cancellation
 * ends quietly while other exceptions pass on to the forgotten task.
 */
#include "accounts/profiles/sync/TriggerStarts.h"

#include "profiles/sync/SynchronizerExtensions.h"

namespace Mirabon::AccountServices::Profiles::Sync {

namespace {

// Takes the task by value, so the coroutine owns it until it ends.
Platform::Async::Task<> IgnoringCancellation(Platform::Async::Task<Quillet::Synchronization::SynchronizationState> task)
{
    try {
        co_await task;
    } catch (const Platform::Async::OperationCanceledException&) {
    }
}

} // namespace

void StartSynchronization(Quillet::Synchronization::ISynchronizer& synchronizer,
                          Platform::Async::CancellationToken token)
{
    IgnoringCancellation(Quillet::Synchronization::SynchronizerExtensions::Synchronize(synchronizer, std::move(token)))
        .Forget();
}

} // namespace Mirabon::AccountServices::Profiles::Sync

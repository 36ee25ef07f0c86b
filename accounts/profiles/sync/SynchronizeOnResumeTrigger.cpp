/*
 * Turns the application's return into a synchronisation, with a limit on how many run together.
 * OnApplicationResume decides whether a run is due, and SynchronizeInTurn waits for a slot and
 * holds it while the run lasts. The slots are one count shared by all triggers, while waiting and
 * disposed belong to each.
 */
#include "accounts/profiles/sync/SynchronizeOnResumeTrigger.h"

#include "profiles/sync/SynchronizerExtensions.h"

#include "platform/async/TaskLoop.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Mirabon::AccountServices::Profiles::Sync {

namespace {

int running = 0;

} // namespace

int SynchronizeOnResumeTrigger::Running()
{
    return running;
}

SynchronizeOnResumeTrigger::SynchronizeOnResumeTrigger(
    std::shared_ptr<ApplicationEvents::IApplicationEventManager> applicationEventManager_,
    std::shared_ptr<Settings> settings_)
    : applicationEventManager(std::move(applicationEventManager_)),
      settings(settings_ ? std::move(settings_) : std::make_shared<Settings>())
{
}

void SynchronizeOnResumeTrigger::Initialize()
{
    // If the event manager is already gone, there is nothing to register with.
    if (const auto events = applicationEventManager.lock()) {
        events->Add(shared_from_this());
    }
}

void SynchronizeOnResumeTrigger::Dispose()
{
    // Set first, so a turn still being waited for starts nothing when it comes.
    disposed = true;
    if (const auto events = applicationEventManager.lock()) {
        events->Remove(shared_from_this());
    }
}

void SynchronizeOnResumeTrigger::OnApplicationResume(ApplicationEvents::TimeSpan inactivity)
{
    auto* synchronizer = Synchronizer();
    if (synchronizer == nullptr || synchronizer->IsSynchronizing() || waiting) {
        return;
    }
    if (!(inactivity.count() > settings->intervalThreshold)) {
        return;
    }
    Platform::Core::Log(Platform::Core::Format("{0} sync {1} after sleep time {2}s > {3}s",
                                               "SynchronizeOnResumeTrigger", synchronizer->ToString(),
                                               inactivity.count(), settings->intervalThreshold));
    SynchronizeInTurn().Forget();
}

Platform::Async::Task<> SynchronizeOnResumeTrigger::SynchronizeInTurn()
{
    // Keeps the trigger alive across the waits, even if the event manager lets go of it.
    const auto keep = shared_from_this();
    waiting = true;
    try {
        Platform::Async::Task<> turn = Platform::Async::WaitUntil([] { return running < MaxRunning; });
        co_await turn;
    } catch (const Platform::Async::OperationCanceledException&) {
        waiting = false;
        co_return;
    }
    waiting = false;
    auto* synchronizer = Synchronizer();
    // Checked again, because during the wait the trigger may have been disposed or another trigger
    // may have started the synchroniser.
    if (disposed || synchronizer == nullptr || synchronizer->IsSynchronizing()) {
        co_return;
    }
    ++running;
    struct Slot {
        // Gives the slot back however the coroutine ends, whether by success, cancellation or
        // another failure.
        ~Slot() { --running; }
    } slot;
    try {
        Platform::Async::Task<Quillet::Synchronization::SynchronizationState> run =
            Quillet::Synchronization::SynchronizerExtensions::Synchronize(*synchronizer);
        co_await run;
    } catch (const Platform::Async::OperationCanceledException&) {
    }
}

} // namespace Mirabon::AccountServices::Profiles::Sync

/*
 * Checks the cloud when the application resumes while the profile plays. OnApplicationResume
 * starts CheckConflicts as a detached task, which works in two stages: first it waits for a
 * running synchronisation or starts one, unless a solvable conflict is already there; then, if
 * such a conflict stands, it pauses play, synchronises again and reloads the session. Each stage
 * has its own cancellation source, and the member cancellationTokenSource points to the latest,
 * which is how Dispose reaches the running stage.
 */
#include "accounts/profiles/sync/ProfileSyncStorageOnResume.h"

#include "platform/async/TaskLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Stopwatch.h"
#include "profiles/profiles/synchronization/state/IProfileStateManager.h"
#include "profiles/sync/SafeErrorText.h"

namespace Mirabon::AccountServices::Profiles::Sync {

namespace QS = Quillet::Profiles::Session;
using Platform::Async::CancellationTokenSource;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using Quillet::Synchronization::SynchronizationState;

namespace {

constexpr const char* TypeName = "ProfileSyncStorageOnResume";

// The limit counts from this call, so everything awaited under one source shares it: 2 seconds
// spent waiting for the spinner leave 3 of the 5 for the synchronisation.
std::shared_ptr<CancellationTokenSource> StageSource()
{
    auto source = std::make_shared<CancellationTokenSource>();
    source->CancelAfter(ProfileSyncStorageOnResume::StageTimeout);
    return source;
}

void LogUnexpected(const std::exception& e)
{
    Platform::Core::LogError("Unexpected exception: " + Quillet::Synchronization::SafeErrorText(e.what()));
}

} // namespace

// Null settings are replaced by the defaults, so later reads need no check; a null spinnerView is
// allowed and means the check runs without a spinner.
ProfileSyncStorageOnResume::ProfileSyncStorageOnResume(
    std::shared_ptr<ApplicationEvents::IApplicationEventManager> applicationEventManager_,
    std::shared_ptr<Views::Spinners::SpinnerView> spinnerView_, std::shared_ptr<Settings> settings_,
    std::shared_ptr<QS::IProfileSessionManager> profileSession_)
    : applicationEventManager(std::move(applicationEventManager_)), spinnerView(std::move(spinnerView_)),
      settings(settings_ ? std::move(settings_) : std::make_shared<Settings>()),
      profileSession(std::move(profileSession_))
{
}

// shared_from_this needs a shared_ptr owner already in place, so this registration cannot move
// into the constructor.
void ProfileSyncStorageOnResume::Initialize()
{
    if (const auto events = applicationEventManager.lock()) {
        events->Add(shared_from_this());
    }
}

void ProfileSyncStorageOnResume::Dispose()
{
    // A running CheckConflicts holds its source by its own shared pointer, so the reset below does
    // not pull it away.
    if (cancellationTokenSource && !cancellationTokenSource->IsCancellationRequested()) {
        cancellationTokenSource->Cancel();
    }
    cancellationTokenSource.reset();
    if (const auto events = applicationEventManager.lock()) {
        events->Remove(shared_from_this());
    }
}

void ProfileSyncStorageOnResume::OnApplicationResume(ApplicationEvents::TimeSpan inactivity)
{
    auto* synchronizer = Synchronizer();
    if (synchronizer == nullptr || !QS::IsPlaying(*profileSession, synchronizer->Entity())) {
        return;
    }
    // Strictly greater: with the default of 5, a count of 5 starts nothing and 6 starts a check.
    if (inactivity.count() > settings->inactivityTimeBeforeTrigger) {
        CheckConflicts().Forget();
    }
}

QS::SessionPtr ProfileSyncStorageOnResume::GetOrCreate() const
{
    return QS::GetOrCreate(*profileSession, Synchronizer()->Entity());
}

// The inner exception is only an exception_ptr, so its type is found by rethrowing it here; a
// fault without one, or with another type, gives false. A synchroniser must be set.
bool ProfileSyncStorageOnResume::IsSolvableConflict() const
{
    const auto fault = Synchronizer()->Fault();
    if (!fault || !fault->InnerException()) {
        return false;
    }
    try {
        std::rethrow_exception(fault->InnerException());
    } catch (const Quillet::Profiles::Synchronization::State::ProfileStateSynchronizationException&) {
        return true;
    } catch (...) {
        return false;
    }
}

Task<> ProfileSyncStorageOnResume::CheckConflicts()
{
    // The caller forgets the task, so this reference keeps the trigger alive across the awaits.
    const auto keep = shared_from_this();
    auto* synchronizer = Synchronizer();
    Platform::Core::Stopwatch stopwatch;
    stopwatch.Start();
    const void* requester = this;
    // Holds an exception until the spinner is released: C++ allows no co_await in a catch handler,
    // and the end of the method may have to wait.
    std::exception_ptr unhandled;
    try {
        QS::SessionPtr session;
        bool ended = false;
        try {
            session = GetOrCreate();
            const auto source = StageSource();
            cancellationTokenSource = source;
            if (spinnerView) {
                spinnerView->SetVisible(true, requester);
            }
            // With several requesters the check goes on only once this one heads the spinner's
            // sources; without a spinner it goes on at once.
            Task<> first = Platform::Async::WaitUntil(
                [this, requester] {
                    return !spinnerView ||
                           (!spinnerView->Sources().empty() && spinnerView->Sources().front() == requester);
                },
                source->Token());
            co_await first;
            if (source->IsCancellationRequested()) {
                ended = true;
            } else if (synchronizer->IsSynchronizing()) {
                // A synchronisation already under way serves as the check; the fault it may leave
                // is read below.
                Task<> idle = Platform::Async::WaitUntil([synchronizer] { return !synchronizer->IsSynchronizing(); },
                                                         source->Token());
                co_await idle;
            } else if (!IsSolvableConflict()) {
                if (source->IsCancellationRequested()) {
                    ended = true;
                } else {
                    try {
                        Task<SynchronizationState> run =
                            synchronizer->Synchronize(synchronizer->State(), source->Token());
                        co_await run;
                    } catch (const OperationCanceledException&) {
                    } catch (const std::exception& e) {
                        // Logged and not passed on, because the synchroniser's fault, not this
                        // exception, decides whether the second stage runs.
                        LogUnexpected(e);
                    }
                }
            }
            // A timeout can show as a set flag as well as an exception; either way the second
            // stage is skipped.
            if (!ended && source->IsCancellationRequested()) {
                ended = true;
            }
        } catch (const OperationCanceledException&) {
            Platform::Core::Log(std::string(TypeName) + " CheckConflicts cancelled");
            ended = true;
        }

        // Asked afresh, as the awaits above may have changed the fault, and the session may have
        // stopped playing.
        if (!ended && IsSolvableConflict() && session && QS::IsPlaying(*session)) {
            const auto paused = session->PlaySession();
            paused->Pause();
            try {
                // A new source gives this stage its full 5 seconds and lets Dispose cancel it.
                const auto source = StageSource();
                cancellationTokenSource = source;
                Task<SynchronizationState> run = synchronizer->Synchronize(synchronizer->State(), source->Token());
                const SynchronizationState state = co_await run;
                if (state == SynchronizationState::Synchronized) {
                    Platform::Core::Log("===> ProfileSyncStorageOnResume for " + synchronizer->ToString() +
                                        ": restoring a newer version, reload session");
                    if (spinnerView) {
                        spinnerView->SetVisible(false, requester);
                    }
                    // Takes no token, so the stage's limit does not cut a reload short.
                    QS::PlaySessionTask reloaded = session->Reload();
                    co_await reloaded;
                }
            } catch (const std::exception& e) {
                LogUnexpected(e);
            }
            // A play session the reload made plays already; the paused one
            // plays again when it is still the session's.
            const auto current = session->PlaySession();
            if (current && !current->IsPlaying()) {
                current->Resume();
            } else if (!current && paused && !paused->IsPlaying()) {
                paused->Resume();
            }
        }
        session.reset();
    } catch (...) {
        unhandled = std::current_exception();
    }

    if (spinnerView && spinnerView->Visible()) {
        // A check of 0.3 seconds waits 0.7 more; one of 1.4 gives -0.4 and hides the spinner at
        // once.
        const double remaining = SpinnerMinimum - stopwatch.ElapsedSeconds();
        if (remaining > 0) {
            Task<> wait = Platform::Async::Delay(remaining);
            co_await wait;
        }
        spinnerView->SetVisible(false, requester);
    }
    stopwatch.Stop();
    if (unhandled) {
        std::rethrow_exception(unhandled);
    }
}

} // namespace Mirabon::AccountServices::Profiles::Sync

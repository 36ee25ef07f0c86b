#include "accounts/profiles/sync/ProfileSyncStorageOnStateChanged.h"

#include "accounts/profiles/ProfileSessionCommands.h"
#include "accounts/profiles/sync/TriggerStarts.h"

#include "platform/async/TaskLoop.h"

namespace Mirabon::AccountServices::Profiles::Sync {

namespace QS = Quillet::Profiles::Session;

ProfileSyncStorageOnStateChanged::ProfileSyncStorageOnStateChanged(
    std::shared_ptr<QS::IProfileSessionManager> profileSession_)
    : profileSession(std::move(profileSession_))
{
}

void ProfileSyncStorageOnStateChanged::Initialize()
{
    storageChangeSubscription = Synchronizer()->StateManager()->Subscribe(shared_from_this());
}

void ProfileSyncStorageOnStateChanged::Dispose()
{
    disposed = true;
    if (const auto subscription = std::exchange(storageChangeSubscription, nullptr)) {
        subscription->Dispose();
    }
}

void ProfileSyncStorageOnStateChanged::OnNext(const std::shared_ptr<Quillet::Synchronization::ICommit>&)
{
    auto* synchronizer = Synchronizer();
    if (synchronizer == nullptr) {
        return;
    }
    const auto session = QS::GetOrCreate(*profileSession, synchronizer->Entity());
    if (!session || !QS::IsPlaying(*session)) {
        return;
    }
    if (!synchronizer->IsSynchronizing()) {
        StartSynchronization(*synchronizer);
    } else if (!owed) {
        // One run after the running one holds every commit made meanwhile.
        owed = true;
        SynchronizeAfterTheRunningOne().Forget();
    }
}

Platform::Async::Task<> ProfileSyncStorageOnStateChanged::SynchronizeAfterTheRunningOne()
{
    const auto keep = shared_from_this();
    try {
        // Ends however the running one ends, succeeded, failed or cancelled.
        // A disposed trigger looks no more at its synchroniser, which may be gone.
        Platform::Async::Task<> ended = Platform::Async::WaitUntil([this] {
            if (disposed) {
                return true;
            }
            const auto* synchronizer = Synchronizer();
            return synchronizer == nullptr || !synchronizer->IsSynchronizing();
        });
        co_await ended;
    } catch (const Platform::Async::OperationCanceledException&) {
        owed = false;
        co_return;
    }
    owed = false;
    if (disposed) {
        // The application's quit waits for no synchronisation: it disposes the
        // synchronisers, and the owed run goes with them.
        co_return;
    }
    // The owed run goes on though the child has quit meanwhile: it pushes the
    // last win before quitting. A run started elsewhere since has read the commit.
    auto* synchronizer = Synchronizer();
    if (synchronizer != nullptr && !synchronizer->IsSynchronizing()) {
        StartSynchronization(*synchronizer);
    }
}

void ProfileSyncStorageOnStateChanged::OnError(const std::exception_ptr&)
{
    throw NotImplementedException("ProfileSyncStorageOnStateChanged.OnError is not implemented");
}

void ProfileSyncStorageOnStateChanged::OnCompleted()
{
    throw NotImplementedException("ProfileSyncStorageOnStateChanged.OnCompleted is not implemented");
}

} // namespace Mirabon::AccountServices::Profiles::Sync

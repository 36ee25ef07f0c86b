#pragma once
// Synchronises a profile's game state whenever the game publishes a new local
// commit while the profile plays. A commit made while a synchronisation runs
// owes one more run after it, however many commits came meanwhile: starting at
// once would cancel the running one, and that one may have read the state
// before the commit. A run still owed when the trigger is disposed is dropped.

#include "profiles/profiles/session/ProfileSessionManager.h"
#include "profiles/profiles/synchronization/state/ProfileStateCloudSynchronizer.h"
#include "profiles/sync/SynchronizationTrigger.h"

#include "platform/async/Task.h"
#include "platform/rx/Observable.h"

#include <memory>

namespace Mirabon::AccountServices::Profiles::Sync {

class ProfileSyncStorageOnStateChanged final
    : public Quillet::Synchronization::SynchronizationTriggerFor<
          Quillet::Profiles::Synchronization::State::ProfileStateCloudSynchronizer,
          std::shared_ptr<Quillet::Profiles::IProfile>>,
      public Platform::Rx::IObserver<std::shared_ptr<Quillet::Synchronization::ICommit>>,
      public std::enable_shared_from_this<ProfileSyncStorageOnStateChanged> {
public:
    explicit ProfileSyncStorageOnStateChanged(
        std::shared_ptr<Quillet::Profiles::Session::IProfileSessionManager> profileSession);

    using SynchronizationTrigger::Initialize;
    // Subscribes to the synchroniser's state manager.
    void Initialize() override;
    void Dispose() override;

    void OnNext(const std::shared_ptr<Quillet::Synchronization::ICommit>& commit) override;
    // The state manager never fails nor completes: both are not implemented.
    void OnError(const std::exception_ptr& error) override;
    void OnCompleted() override;

private:
    Platform::Async::Task<> SynchronizeAfterTheRunningOne();

    const std::shared_ptr<Quillet::Profiles::Session::IProfileSessionManager> profileSession;
    std::shared_ptr<Platform::Rx::IDisposable> storageChangeSubscription;
    bool owed = false;
    bool disposed = false;
};

} // namespace Mirabon::AccountServices::Profiles::Sync

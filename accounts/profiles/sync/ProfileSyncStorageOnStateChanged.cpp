#include "accounts/profiles/sync/ProfileSyncStorageOnStateChanged.h"

#include "accounts/profiles/ProfileSessionCommands.h"
#include "accounts/profiles/sync/TriggerStarts.h"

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
    if (session && QS::IsPlaying(*session) && !synchronizer->IsSynchronizing()) {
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

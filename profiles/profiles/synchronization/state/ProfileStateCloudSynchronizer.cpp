/*
 * Ties a profile's local state to a cloud resource, leaving the transfer itself to the cloud
 * synchroniser base. SetLocal hands a commit to the state manager and turns its refusal into a
 * synchronisation fault that carries the current state. RecoverState later recognises that refusal
 * inside the fault and resolves again from the state it carries. The synchroniser also disposes
 * the state manager, with or without resetting the local state first.
 */
#include "profiles/profiles/synchronization/state/ProfileStateCloudSynchronizer.h"

#include "profiles/profiles/synchronization/ProfileCloudStorageExtensions.h"

#include <stdexcept>

namespace Quillet::Profiles::Synchronization::State {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Quillet::Synchronization::SynchronizationException;
using SyncState = Quillet::Synchronization::SynchronizationState;

namespace {

// The type behind an exception_ptr can only be found by rethrowing it. Null is handled first
// because rethrowing a null pointer is undefined.
bool IsRefusal(const std::exception_ptr& error)
{
    if (!error) {
        return false;
    }
    try {
        std::rethrow_exception(error);
    } catch (const ProfileStateSynchronizationException&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

// Derives the resource path from the profile and delegates. The profile is copied, not moved,
// because the path argument dereferences it in the same call and the evaluation order is not
// fixed.
ProfileStateCloudSynchronizer::ProfileStateCloudSynchronizer(
    ProfilePtr profile, std::shared_ptr<IProfileStateManager> stateManager,
    std::shared_ptr<Quillet::Synchronization::ICloudStorageServiceWithRefreshableToken> cloud, Triggers triggers,
    Settings settings)
    : ProfileStateCloudSynchronizer(profile, std::move(stateManager), std::move(cloud), std::move(triggers),
                                    std::move(settings),
                                    ProfileCloudStorageExtensions::GetCloudResourcePath(*profile, "state"))
{
}

// Takes the resource path as given, for callers that do not want the one derived from the profile.
ProfileStateCloudSynchronizer::ProfileStateCloudSynchronizer(
    ProfilePtr profile, std::shared_ptr<IProfileStateManager> stateManager,
    std::shared_ptr<Quillet::Synchronization::ICloudStorageServiceWithRefreshableToken> cloud, Triggers triggers,
    Settings settings, std::string remoteResourcePath)
    : CloudStorageSynchronizerOf<ProfilePtr>(profile, std::move(cloud), std::move(triggers), std::move(settings)),
      m_StateManager(std::move(stateManager)), m_RemoteResourcePath(std::move(remoteResourcePath))
{
}

std::string ProfileStateCloudSynchronizer::ToString() const
{
    return CloudStorageSynchronizer::ToString() + "[" + Entity()->Id() + "]";
}

// Also resets the profile's local state; DisposeKeepingState is the way to end synchronisation
// without losing it. The reset must come before the manager's own Dispose, while the manager can
// still be used.
void ProfileStateCloudSynchronizer::Dispose()
{
    CloudStorageSynchronizer::Dispose();
    m_StateManager->SetState(nullptr);
    m_StateManager->Dispose();
}

void ProfileStateCloudSynchronizer::DisposeKeepingState()
{
    CloudStorageSynchronizer::Dispose();
    m_StateManager->Dispose();
}

// The base recovers first, and its result stands unless it is still Faulted because the state
// manager refused a commit.
Task<SyncState> ProfileStateCloudSynchronizer::RecoverState(SyncState state, int requestId, CancellationToken token)
{
    Task<SyncState> recovering = CloudStorageSynchronizer::RecoverState(state, requestId, token);
    const SyncState recovered = co_await recovering;
    // Read after the await, so it is the fault left by the recovery and not one copied beforehand.
    const auto fault = Fault();
    if (recovered != SyncState::Faulted || !fault || !IsRefusal(fault->InnerException())) {
        co_return recovered;
    }
    // A refused pull: resolve again from where it was refused. A refusal met
    // while recovering carries Faulted, which would lead straight back here.
    const SyncState from = fault->State() == SyncState::Faulted ? SyncState::None : fault->State();
    // A refusal carrying NonSynchronized resolves from NonSynchronized; one carrying Faulted
    // resolves from None.
    Task<SyncState> resolved = SynchronizeState(from, requestId, token);
    co_return co_await resolved;
}

void ProfileStateCloudSynchronizer::OnOutdatedClientSynchronizationException()
{
    throw std::logic_error("ProfileStateCloudSynchronizer.OnOutdatedClientSynchronizationException is not implemented");
}

// Only the manager's refusal is converted, with the original kept as the inner exception for
// IsRefusal to find. Other exceptions pass through unchanged.
Task<void> ProfileStateCloudSynchronizer::SetLocal(CommitPtr commit, CancellationToken)
{
    try {
        m_StateManager->SetState(commit);
    } catch (const ProfileStateSynchronizationException&) {
        throw SynchronizationException(State(), std::current_exception());
    }
    // Makes this a coroutine although it awaits nothing, so the exceptions above reach the caller
    // through the task.
    co_return;
}

ProfileStateSynchronizerFactory::ProfileStateSynchronizerFactory(
    std::shared_ptr<Quillet::Synchronization::ICloudStorageServiceWithRefreshableToken> cloud_,
    std::shared_ptr<TriggerListFactory> triggerFactory_, std::shared_ptr<StateManagerFactory> storageFactory_,
    std::shared_ptr<SettingsFactory> settingsFactory_)
    : cloud(std::move(cloud_)), triggerFactory(std::move(triggerFactory_)), storageFactory(std::move(storageFactory_)),
      settingsFactory(std::move(settingsFactory_))
{
}

std::shared_ptr<Quillet::Synchronization::ISynchronizerOf<ProfilePtr>>
ProfileStateSynchronizerFactory::Create(const ProfilePtr& profile)
{
    // Each synchroniser gets a manager of its own, since it disposes it; the cloud service is
    // shared by all of them.
    auto stateManager = storageFactory->Create(profile);
    auto triggers = triggerFactory->Create();
    auto settings = settingsFactory->Create();
    return std::make_shared<ProfileStateCloudSynchronizer>(profile, std::move(stateManager), cloud, std::move(triggers),
                                                           std::move(settings));
}

} // namespace Quillet::Profiles::Synchronization::State

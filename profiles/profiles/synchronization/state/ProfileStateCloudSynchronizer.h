#pragma once
// Keeps one profile's game progress in step with its cloud resource
// "<profile id>/<application id>/state". The local side is the game's state
// manager, whose commit comparison decides who wins. A pull the manager refuses
// (the profile plays) faults, and the next synchronisation resolves again.

#include "profiles/profiles/synchronization/state/IProfileStateManager.h"
#include "profiles/sync/CloudStorageSynchronizer.h"
#include "profiles/sync/IFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillet::Profiles::Synchronization::State {

using ProfilePtr = std::shared_ptr<IProfile>;

class ProfileStateCloudSynchronizer : public Quillet::Synchronization::CloudStorageSynchronizerOf<ProfilePtr> {
public:
    ProfileStateCloudSynchronizer(
        ProfilePtr profile, std::shared_ptr<IProfileStateManager> stateManager,
        std::shared_ptr<Quillet::Synchronization::ICloudStorageServiceWithRefreshableToken> cloud, Triggers triggers,
        Settings settings);
    // A host layer that keeps the resource elsewhere names its path.
    ProfileStateCloudSynchronizer(
        ProfilePtr profile, std::shared_ptr<IProfileStateManager> stateManager,
        std::shared_ptr<Quillet::Synchronization::ICloudStorageServiceWithRefreshableToken> cloud, Triggers triggers,
        Settings settings, std::string remoteResourcePath);

    // For triggers that follow the manager's stream.
    const std::shared_ptr<IProfileStateManager>& StateManager() const { return m_StateManager; }
    std::string RemoteResourcePath() const override { return m_RemoteResourcePath; }

    // The type name, "[", the profile id, "]".
    std::string ToString() const override;
    // Cancels the running request and disposes the triggers, then resets the
    // profile's local state (the game deletes its save) and disposes the state
    // manager: for the removal of the profile.
    void Dispose() override;
    // The teardown at quit: the same without the reset, so that every save is
    // kept.
    void DisposeKeepingState();

protected:
    Platform::Async::Task<Quillet::Synchronization::SynchronizationState>
    RecoverState(Quillet::Synchronization::SynchronizationState state, int requestId,
                 Platform::Async::CancellationToken token) override;
    void OnOutdatedClientSynchronizationException() override;
    Platform::Async::Task<void> SetLocal(CommitPtr commit, Platform::Async::CancellationToken token) override;
    CommitPtr GetLocal() override { return m_StateManager->GetState(); }
    bool LocalExists() override { return m_StateManager->GetState() != nullptr; }

private:
    const std::shared_ptr<IProfileStateManager> m_StateManager;
    const std::string m_RemoteResourcePath;
};

using StateManagerFactory = Quillet::Synchronization::IFactory<ProfilePtr, std::shared_ptr<IProfileStateManager>>;
using TriggerListFactory = Quillet::Synchronization::IFactory<Quillet::Synchronization::SynchronizerBase::Triggers>;
using SettingsFactory =
    Quillet::Synchronization::IFactory<Quillet::Synchronization::CloudStorageSynchronizer::Settings>;

// One state synchroniser per profile, returned uninitialised.
class ProfileStateSynchronizerFactory final
    : public Quillet::Synchronization::IFactory<
          ProfilePtr, std::shared_ptr<Quillet::Synchronization::ISynchronizerOf<ProfilePtr>>> {
public:
    ProfileStateSynchronizerFactory(
        std::shared_ptr<Quillet::Synchronization::ICloudStorageServiceWithRefreshableToken> cloud,
        std::shared_ptr<TriggerListFactory> triggerFactory, std::shared_ptr<StateManagerFactory> storageFactory,
        std::shared_ptr<SettingsFactory> settingsFactory);

    // Asks for the state manager, the triggers and the settings, in that order.
    std::shared_ptr<Quillet::Synchronization::ISynchronizerOf<ProfilePtr>> Create(const ProfilePtr& profile) override;

private:
    std::shared_ptr<Quillet::Synchronization::ICloudStorageServiceWithRefreshableToken> cloud;
    std::shared_ptr<TriggerListFactory> triggerFactory;
    std::shared_ptr<StateManagerFactory> storageFactory;
    std::shared_ptr<SettingsFactory> settingsFactory;
};

} // namespace Quillet::Profiles::Synchronization::State

#pragma once
// Keeps one profile's nickname in step with the remote profile service. From
// None or NonSynchronized it pulls the service's nickname; from Synchronized it
// pushes the local one when it was changed since the last exchange, and pulls
// otherwise; from Faulted it takes the step of the fault's state. So the
// service wins unless the nickname was changed here since both last agreed.
// Errors of the service are not synchronisation faults: they reach the caller
// and leave the state and the agreed nickname as they were.

#include "profiles/profiles/service/IProfileService.h"
#include "profiles/sync/IFactory.h"
#include "profiles/sync/SynchronizerBase.h"

#include <memory>
#include <string>

namespace Quillet::Profiles::Synchronization::Service {

using ProfilePtr = std::shared_ptr<IProfile>;

class ProfileServiceSynchronizer final : public Quillet::Synchronization::SynchronizerBaseOf<ProfilePtr> {
public:
    ProfileServiceSynchronizer(ProfilePtr profile, std::shared_ptr<Profiles::Service::IProfileService> service,
                               Triggers triggers, DebugSettings debugSettings);

    const ProfilePtr& Profile() const { return Entity(); }
    // The type name, "(", the profile id, ")".
    std::string ToString() const override;

protected:
    Platform::Async::Task<Quillet::Synchronization::SynchronizationState>
    SynchronizeState(Quillet::Synchronization::SynchronizationState state, int requestId,
                     Platform::Async::CancellationToken token) override;

private:
    Platform::Async::Task<void> Pull(Platform::Async::CancellationToken token);
    Platform::Async::Task<void> Push(Platform::Async::CancellationToken token);

    std::shared_ptr<Profiles::Service::IProfileService> service;
    // The nickname both sides last agreed on.
    std::string cachedNickname;
};

using TriggerListFactory = Quillet::Synchronization::IFactory<Quillet::Synchronization::SynchronizerBase::Triggers>;
using DebugSettingsFactory =
    Quillet::Synchronization::IFactory<Quillet::Synchronization::SynchronizerBase::DebugSettings>;

// One service synchroniser per profile, returned uninitialised.
class ProfileServiceSynchronizerFactory final
    : public Quillet::Synchronization::IFactory<
          ProfilePtr, std::shared_ptr<Quillet::Synchronization::ISynchronizerOf<ProfilePtr>>> {
public:
    ProfileServiceSynchronizerFactory(std::shared_ptr<Profiles::Service::IProfileService> profileService,
                                      std::shared_ptr<TriggerListFactory> triggerFactory,
                                      std::shared_ptr<DebugSettingsFactory> settingsFactory);

    // Asks for the triggers, then the debug settings.
    std::shared_ptr<Quillet::Synchronization::ISynchronizerOf<ProfilePtr>> Create(const ProfilePtr& profile) override;

private:
    std::shared_ptr<Profiles::Service::IProfileService> profileService;
    std::shared_ptr<TriggerListFactory> triggerFactory;
    std::shared_ptr<DebugSettingsFactory> settingsFactory;
};

} // namespace Quillet::Profiles::Synchronization::Service

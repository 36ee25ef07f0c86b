/*
 * Chooses between pull and push by comparing the profile's current nickname with cachedNickname,
 * the value stored after the last completed exchange. SynchronizeState makes that choice and
 * awaits Pull or Push. Both move cachedNickname only once the service call has succeeded, so a
 * failed step leaves the comparison as it was. The factory at the end builds synchronisers that
 * share one service.
 */
#include "profiles/profiles/synchronization/service/ProfileServiceSynchronizer.h"

#include <stdexcept>

namespace Quillet::Profiles::Synchronization::Service {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using SyncState = Quillet::Synchronization::SynchronizationState;

// The nickname is read through Entity() because the profile parameter has already been moved into
// the base. This starting value counts as agreed, so a first step from Synchronized without a
// rename pulls.
ProfileServiceSynchronizer::ProfileServiceSynchronizer(ProfilePtr profile,
                                                       std::shared_ptr<Profiles::Service::IProfileService> service_,
                                                       Triggers triggers, DebugSettings debugSettings)
    : SynchronizerBaseOf<ProfilePtr>(std::move(profile), std::move(triggers), debugSettings),
      service(std::move(service_)), cachedNickname(Entity()->Nickname())
{
}

std::string ProfileServiceSynchronizer::ToString() const
{
    return SynchronizerBase::ToString() + "(" + Entity()->Id() + ")";
}

Task<SyncState> ProfileServiceSynchronizer::SynchronizeState(SyncState state, int requestId, CancellationToken token)
{
    switch (state) {
    case SyncState::None:
    case SyncState::NonSynchronized: {
        Task<> pulled = Pull(token);
        co_await pulled;
        co_return SyncState::Synchronized;
    }
    case SyncState::Synchronized: {
        // With "Bo" cached, a local "Bo" pulls and a local "Cy" pushes.
        if (Entity()->Nickname() == cachedNickname) {
            Task<> pulled = Pull(token);
            co_await pulled;
        } else {
            Task<> pushed = Push(token);
            co_await pushed;
        }
        co_return SyncState::Synchronized;
    }
    case SyncState::Faulted: {
        // A fault recorded from Faulted, or none at all, would lead back here:
        // such a step starts over with a pull.
        const auto fault = Fault();
        // The result is not Faulted in either branch, so the call below recurses one level at
        // most. A fault from Synchronized compares the nicknames again and can still push a
        // pending rename.
        const SyncState from = fault && fault->State() != SyncState::Faulted ? fault->State() : SyncState::None;
        Task<SyncState> repeated = SynchronizeState(from, requestId, token);
        co_return co_await repeated;
    }
    }
    // Reached by a value without a case above, such as 7. In a coroutine the error arrives through
    // the returned task, not at the call.
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'state')\n"
                            "Actual value was " +
                            std::to_string(static_cast<int>(state)) + ".");
}

Task<void> ProfileServiceSynchronizer::Pull(CancellationToken token)
{
    Task<std::shared_ptr<IProfile>> getting = service->Get(Entity()->Id(), token);
    const auto remote = co_await getting;
    // Nothing local changes before the service has answered. Both writes take the remote name, so
    // the next comparison finds them equal.
    Entity()->SetNickname(remote->Nickname());
    cachedNickname = remote->Nickname();
}

Task<void> ProfileServiceSynchronizer::Push(CancellationToken token)
{
    Task<std::shared_ptr<IProfile>> updating = service->Update(Entity(), token);
    co_await updating;
    // Cancelled meanwhile: the agreed nickname stays, so the next step pushes again.
    token.ThrowIfCancellationRequested();
    cachedNickname = Entity()->Nickname();
}

ProfileServiceSynchronizerFactory::ProfileServiceSynchronizerFactory(
    std::shared_ptr<Profiles::Service::IProfileService> profileService_,
    std::shared_ptr<TriggerListFactory> triggerFactory_, std::shared_ptr<DebugSettingsFactory> settingsFactory_)
    : profileService(std::move(profileService_)), triggerFactory(std::move(triggerFactory_)),
      settingsFactory(std::move(settingsFactory_))
{
}

std::shared_ptr<Quillet::Synchronization::ISynchronizerOf<ProfilePtr>>
ProfileServiceSynchronizerFactory::Create(const ProfilePtr& profile)
{
    // Separate statements fix the order of the two requests; as arguments of one call their order
    // would be unspecified.
    auto triggers = triggerFactory->Create();
    auto settings = settingsFactory->Create();
    return std::make_shared<ProfileServiceSynchronizer>(profile, profileService, std::move(triggers), settings);
}

} // namespace Quillet::Profiles::Synchronization::Service

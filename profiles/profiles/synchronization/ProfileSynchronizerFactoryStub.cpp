/*
 * Supplies synchronisers that do no work: the factory makes a new stub on every call, and the stub
 * answers each request with the same state.
 */
#include "profiles/profiles/synchronization/ProfileSynchronizerFactoryStub.h"

namespace Quillet::Profiles::Synchronization {

using Quillet::Synchronization::SynchronizationState;

ProfileSynchronizerStub::ProfileSynchronizerStub(std::shared_ptr<IProfile> profile)
    : SynchronizerBaseOf(std::move(profile), {}, DebugSettings{true, Platform::Core::Color(0, 1, 1, 1)})
{
}

std::string ProfileSynchronizerStub::ToString() const
{
    // Without an entity the brackets stay empty; for the profile "p1" the text is
    // "ProfileSynchronizerStub(p1)".
    return "ProfileSynchronizerStub(" + (Entity() ? Entity()->Id() : std::string()) + ")";
}

// State, request id and token are ignored, so even a cancelled token ends in Synchronized.
Platform::Async::Task<SynchronizationState>
ProfileSynchronizerStub::SynchronizeState(SynchronizationState, int, Platform::Async::CancellationToken)
{
    co_return SynchronizationState::Synchronized;
}

std::shared_ptr<ProfileSynchronizer> ProfileSynchronizerFactoryStub::Create(const std::shared_ptr<IProfile>& profile)
{
    return std::make_shared<ProfileSynchronizerStub>(profile);
}

} // namespace Quillet::Profiles::Synchronization

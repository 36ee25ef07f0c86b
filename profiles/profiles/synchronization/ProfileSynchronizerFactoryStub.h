#pragma once
// The offline replacement of a profile's synchroniser: it reports Synchronized
// at once from any state, without any input or output, and always writes its
// debug lines (in cyan).

#include "profiles/profiles/synchronization/ProfileSynchronizerManager.h"
#include "profiles/sync/SynchronizerBase.h"

#include <memory>
#include <string>

namespace Quillet::Profiles::Synchronization {

class ProfileSynchronizerStub : public Quillet::Synchronization::SynchronizerBaseOf<std::shared_ptr<IProfile>> {
public:
    explicit ProfileSynchronizerStub(std::shared_ptr<IProfile> profile);

    // "ProfileSynchronizerStub(" id ")".
    std::string ToString() const override;

protected:
    Platform::Async::Task<Quillet::Synchronization::SynchronizationState>
    SynchronizeState(Quillet::Synchronization::SynchronizationState state, int requestId,
                     Platform::Async::CancellationToken token) override;
};

class ProfileSynchronizerFactoryStub : public ProfileSynchronizerFactoryBase {
public:
    std::shared_ptr<ProfileSynchronizer> Create(const std::shared_ptr<IProfile>& profile) override;
};

} // namespace Quillet::Profiles::Synchronization

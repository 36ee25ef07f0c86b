#pragma once
// The school services' synchroniser per profile: the real one for an online
// profile, the library's stub (Synchronized at once, nothing sent) for one in
// the local class. The choice is made once, when the synchroniser is created,
// which also initialises it (its members, then its triggers).

#include "accounts/profiles/sync/ProfileSynchronizer.h"

#include "profiles/profiles/synchronization/ProfileSynchronizerManager.h"

#include <memory>

namespace Mirabon::AccountServices::Profiles::Sync {

class ProfileSynchronizerManager final
    : public Quillet::Synchronization::SynchronizerManager<std::shared_ptr<Quillet::Profiles::IProfile>> {
public:
    explicit ProfileSynchronizerManager(std::shared_ptr<MemberFactory> factory);

    // A profile that has one already fails with "{0} synchronizer already created".
    std::shared_ptr<Quillet::Profiles::Synchronization::ProfileSynchronizer>
    Create(const std::shared_ptr<Quillet::Profiles::IProfile>& profile) override;

    // The teardown at exit: every synchroniser is disposed and dropped, but each
    // profile's save stays (removing a profile's synchroniser resets its state).
    void DisposeKeepingStates();
    bool RemoveKeepingState(const std::shared_ptr<Quillet::Profiles::IProfile>& profile) override;

private:
    const std::shared_ptr<MemberFactory> factory;
    const std::shared_ptr<MemberFactory> factoryStub;
};

} // namespace Mirabon::AccountServices::Profiles::Sync

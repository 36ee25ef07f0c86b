#pragma once
// One synchroniser per profile, each made by the factory the first time the
// profile is asked for and not initialised here: the factory or the owner
// initialises it.

#include "profiles/profiles/synchronization/SyncProfileManager.h"
#include "profiles/sync/IFactory.h"

#include <memory>

namespace Quillet::Profiles::Synchronization {

using ProfileSynchronizerFactoryBase =
    Quillet::Synchronization::IFactory<std::shared_ptr<IProfile>, std::shared_ptr<ProfileSynchronizer>>;

class ProfileSynchronizerManager : public Quillet::Synchronization::SynchronizerManager<std::shared_ptr<IProfile>> {
public:
    explicit ProfileSynchronizerManager(std::shared_ptr<ProfileSynchronizerFactoryBase> factory);

    // Stores and returns the factory's synchroniser for the profile; a profile
    // that has one already is refused with a ProfileException.
    std::shared_ptr<ProfileSynchronizer> Create(const std::shared_ptr<IProfile>& profile) override;

private:
    std::shared_ptr<ProfileSynchronizerFactoryBase> factory;
};

} // namespace Quillet::Profiles::Synchronization

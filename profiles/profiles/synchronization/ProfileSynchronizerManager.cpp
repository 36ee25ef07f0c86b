/*
 * Makes a profile's synchroniser through the factory and records it, at most one per profile.
 */
#include "profiles/profiles/synchronization/ProfileSynchronizerManager.h"

#include "profiles/profiles/ProfileException.h"

namespace Quillet::Profiles::Synchronization {

ProfileSynchronizerManager::ProfileSynchronizerManager(std::shared_ptr<ProfileSynchronizerFactoryBase> factory_)
    : factory(std::move(factory_))
{
}

std::shared_ptr<ProfileSynchronizer> ProfileSynchronizerManager::Create(const std::shared_ptr<IProfile>& profile)
{
    // Checked before the factory runs, as the assignment below would silently replace the existing
    // synchroniser.
    if (Quillet::Synchronization::SynchronizerManagerExtensions::Contains<std::shared_ptr<IProfile>>(*this, profile)) {
        throw ProfileException("{0} synchronizer already created", profile.get());
    }
    auto synchronizer = factory->Create(profile);
    // Reached only when the factory returned, so a throwing factory leaves no entry behind.
    map[profile] = synchronizer;
    return synchronizer;
}

} // namespace Quillet::Profiles::Synchronization

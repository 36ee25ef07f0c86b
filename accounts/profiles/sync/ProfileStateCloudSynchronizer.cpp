/*
 * Passes everything to the library's base constructor: the profile's session is fetched or
 * created, and the state manager is made from it.
 */
#include "accounts/profiles/sync/ProfileStateCloudSynchronizer.h"

namespace Mirabon::AccountServices::Profiles::Sync {

// The entity is not moved into the first argument: the others read it too, and C++ leaves their
// order of evaluation open.
ProfileStateCloudSynchronizer::ProfileStateCloudSynchronizer(
    const IProfileCloudResourcePathProvider& profileCloudResourcePathProvider, ProfilePtr entity,
    Quillet::Profiles::Session::IProfileSessionManager& profileSessionManager, SessionStateManagerFactory& stateManager,
    ProfileCloudStorageFactory& cloudStorageService, Triggers triggers, CloudSettings settings)
    : Quillet::Profiles::Synchronization::State::ProfileStateCloudSynchronizer(
          entity, stateManager.Create(Quillet::Profiles::Session::GetOrCreate(profileSessionManager, entity)),
          cloudStorageService.Create(entity), std::move(triggers), std::move(settings),
          profileCloudResourcePathProvider.GetRemoteResourcePath(entity, Resource))
{
}

} // namespace Mirabon::AccountServices::Profiles::Sync

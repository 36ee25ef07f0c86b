/*
 * Enters the school synchronisers in the type registry under their full dotted names.
 * RegisterSyncTypes is the way in and may be called repeatedly, as each test's setup does, while
 * the registration itself runs once.
 */
#include "accounts/profiles/sync/SyncTypes.h"

#include "accounts/profiles/sync/ProfileMetadataCloudSynchronizer.h"
#include "accounts/profiles/sync/ProfileStateCloudSynchronizer.h"
#include "accounts/profiles/sync/ProfileSynchronizer.h"
#include "accounts/profiles/sync/ProfileUserBackendSynchronizer.h"

#include "platform/core/TypeRegistry.h"
#include "profiles/profiles/ProfileTypes.h"

namespace Mirabon::AccountServices::Profiles::Sync {

namespace {

// Returns a value only so that a static can be initialised with it.
bool RegisterAll()
{
    using Platform::Core::TypeRegistry;
    // Goes first, so the general profile types are registered before the school types.
    Quillet::Profiles::RegisterTypes();
    TypeRegistry::RegisterAbstract<ProfileStateCloudSynchronizer,
                                   Quillet::Profiles::Synchronization::State::ProfileStateCloudSynchronizer>(
        "Mirabon.AccountServices.Profiles.Sync.ProfileStateCloudSynchronizer");
    TypeRegistry::RegisterAbstract<ProfileMetadataCloudSynchronizer,
                                   Quillet::Profiles::Synchronization::Metadata::ProfileMetadataCloudSynchronizer>(
        "Mirabon.AccountServices.Profiles.Sync.ProfileMetadataCloudSynchronizer");
    TypeRegistry::RegisterAbstract<ProfileUserBackendSynchronizer, Quillet::Synchronization::SynchronizerBase>(
        "Mirabon.AccountServices.Profiles.Sync.ProfileUserBackendSynchronizer");
    TypeRegistry::RegisterAbstract<ProfileSynchronizer>("Mirabon.AccountServices.Profiles.Sync.ProfileSynchronizer");
    return true;
}

} // namespace

void RegisterSyncTypes()
{
    // A local static is initialised on the first call, even when several threads arrive together;
    // if RegisterAll throws, the next call tries again.
    static const bool registered = RegisterAll();
    (void)registered;
}

} // namespace Mirabon::AccountServices::Profiles::Sync

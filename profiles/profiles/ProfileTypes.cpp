#include "profiles/profiles/ProfileTypes.h"

#include "profiles/profiles/Profile.h"
#include "profiles/profiles/storage/ProfileManagerState.h"
#include "profiles/profiles/synchronization/state/ProfileStateCloudSynchronizer.h"
#include "profiles/sync/CloudStorageSynchronizer.h"
#include "profiles/sync/SynchronizerBase.h"

#include "platform/core/TypeRegistry.h"

namespace Quillet::Profiles {

namespace {

bool RegisterAll()
{
    using Platform::Core::TypeRegistry;
    using Platform::Io::Serializable;
    Serializable::RootType();
    // One line per class, each after its base. The metadata marker is an abstract
    // class so that a reference's "derived from" test accepts every entry type.
    TypeRegistry::RegisterAbstract<IProfileMetadata, Serializable>("Quillet.Profiles.IProfileMetadata");
    TypeRegistry::Register<Profile, Serializable>("Quillet.Profiles.Profile");
    TypeRegistry::Register<Storage::ProfileManagerState, Serializable>("Quillet.Profiles.Storage.ProfileManagerState");
    // Synchronisers name themselves by their registered class name.
    TypeRegistry::RegisterAbstract<Quillet::Synchronization::SynchronizerBase>("Quillet.Synchronization.SynchronizerBase");
    TypeRegistry::RegisterAbstract<Quillet::Synchronization::CloudStorageSynchronizer, Quillet::Synchronization::SynchronizerBase>(
        "Quillet.Synchronization.CloudStorageSynchronizer");
    TypeRegistry::RegisterAbstract<Profiles::Synchronization::State::ProfileStateCloudSynchronizer,
                                   Quillet::Synchronization::CloudStorageSynchronizer>(
        "Quillet.Profiles.Synchronization.State.ProfileStateCloudSynchronizer");
    return true;
}

} // namespace

void RegisterTypes()
{
    static const bool registered = RegisterAll();
    (void)registered;
}

} // namespace Quillet::Profiles

/*
 * Enters the profile library's classes in the shared type registry when its one public function is
 * first called. Bases go in before the classes that name them, and the entries returned for the
 * two metadata bases are used to say which class keeps an entry of an unknown type. The names end
 * up in stored data, so changing one would cut off records already written under it.
 */
#include "profiles/profiles/ProfileTypes.h"

#include "profiles/profiles/Profile.h"
#include "profiles/profiles/UnknownProfileMetadata.h"
#include "profiles/profiles/storage/ProfileManagerState.h"
#include "profiles/profiles/synchronization/metadata/LocalMetadataChange.h"
#include "profiles/profiles/synchronization/metadata/ProfileMetadataCloudSynchronizer.h"
#include "profiles/profiles/synchronization/service/ProfileServiceSynchronizer.h"
#include "profiles/profiles/synchronization/state/ProfileStateCloudSynchronizer.h"
#include "profiles/sync/CloudStorageSynchronizer.h"
#include "profiles/sync/SynchronizerBase.h"

#include "platform/core/TypeRegistry.h"
#include "platform/io/serialization/ObjectJson.h"

namespace Quillet::Profiles {

namespace {

bool RegisterAll()
{
    using Platform::Core::TypeRegistry;
    using Platform::Io::Serializable;
    // Called for its effect alone, ahead of the lines that name Serializable as their base.
    Serializable::RootType();
    // One line per class, each after its base. The metadata marker is an abstract
    // class so that a reference's "derived from" test accepts every entry type.
    const auto& entry =
        TypeRegistry::RegisterAbstract<IProfileMetadata, Serializable>("Quillet.Profiles.IProfileMetadata");
    TypeRegistry::Register<Profile, Serializable>("Quillet.Profiles.Profile");
    namespace Metadata = Profiles::Synchronization::Metadata;
    // The returned entry is kept because the second KeepUnknownTypes call needs it.
    const auto& cloudEntry = TypeRegistry::RegisterAbstract<Metadata::IProfileCloudMetadata, IProfileMetadata>(
        "Quillet.Profiles.Synchronization.Metadata.IProfileCloudMetadata");
    // Entries written by a newer build survive a load and a save by this one.
    using Platform::Io::ObjectJson;
    ObjectJson::KeepUnknownTypes(
        entry, []() -> std::shared_ptr<Serializable> { return std::make_shared<UnknownProfileMetadata>(); });
    // Cloud entries get a class of their own, since a plain UnknownProfileMetadata does not derive
    // from the cloud base and would not fit where a cloud entry is expected.
    ObjectJson::KeepUnknownTypes(
        cloudEntry, []() -> std::shared_ptr<Serializable> { return std::make_shared<UnknownProfileCloudMetadata>(); });
    // Its base is the plain metadata class, so a reference to a cloud entry does not accept it.
    TypeRegistry::Register<Metadata::LocalMetadataChange, IProfileMetadata>(
        "Quillet.Profiles.Synchronization.Metadata.LocalMetadataChange");
    TypeRegistry::Register<Storage::ProfileManagerState, Serializable>("Quillet.Profiles.Storage.ProfileManagerState");
    // Synchronisers name themselves by their registered class name.
    TypeRegistry::RegisterAbstract<Quillet::Synchronization::SynchronizerBase>(
        "Quillet.Synchronization.SynchronizerBase");
    TypeRegistry::RegisterAbstract<Quillet::Synchronization::CloudStorageSynchronizer,
                                   Quillet::Synchronization::SynchronizerBase>(
        "Quillet.Synchronization.CloudStorageSynchronizer");
    TypeRegistry::RegisterAbstract<Profiles::Synchronization::State::ProfileStateCloudSynchronizer,
                                   Quillet::Synchronization::CloudStorageSynchronizer>(
        "Quillet.Profiles.Synchronization.State.ProfileStateCloudSynchronizer");
    TypeRegistry::RegisterAbstract<Metadata::ProfileMetadataCloudSynchronizer,
                                   Quillet::Synchronization::CloudStorageSynchronizer>(
        "Quillet.Profiles.Synchronization.Metadata.ProfileMetadataCloudSynchronizer");
    TypeRegistry::RegisterAbstract<Profiles::Synchronization::Service::ProfileServiceSynchronizer,
                                   Quillet::Synchronization::SynchronizerBase>(
        "Quillet.Profiles.Synchronization.Service.ProfileServiceSynchronizer");
    // The value means nothing in itself; it gives the static in RegisterTypes something to be
    // initialised with.
    return true;
}

} // namespace

void RegisterTypes()
{
    // A local static is initialised once, and threads that arrive meanwhile wait for it to finish.
    // If RegisterAll throws, the static stays uninitialised and the next call runs it again from
    // the start.
    static const bool registered = RegisterAll();
    (void)registered;
}

} // namespace Quillet::Profiles

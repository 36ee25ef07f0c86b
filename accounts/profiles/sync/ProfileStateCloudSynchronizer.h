#pragma once
// A school profile's game state in the cloud store: the library's state
// synchroniser at the path the provider gives for "state", over the state
// manager of the profile's session and the profile's own cloud-storage access.

#include "accounts/profiles/sync/ProfileCloudResourcePathProvider.h"

#include "profiles/profiles/session/ProfileSessionManager.h"
#include "profiles/profiles/synchronization/state/ProfileStateCloudSynchronizer.h"

#include <memory>

namespace Mirabon::AccountServices::Profiles::Sync {

using ProfilePtr = std::shared_ptr<Quillet::Profiles::IProfile>;
using CloudServicePtr = std::shared_ptr<Quillet::Synchronization::ICloudStorageServiceWithRefreshableToken>;
using StateManagerPtr = std::shared_ptr<Quillet::Profiles::Synchronization::State::IProfileStateManager>;
using SessionStateManagerFactory =
    Quillet::Synchronization::IFactory<std::shared_ptr<Quillet::Profiles::Session::IProfileSession>, StateManagerPtr>;
using ProfileCloudStorageFactory = Quillet::Synchronization::IFactory<ProfilePtr, CloudServicePtr>;
using CloudSettings = Quillet::Synchronization::CloudStorageSynchronizer::Settings;
using Triggers = Quillet::Synchronization::SynchronizerBase::Triggers;

class ProfileStateCloudSynchronizer final
    : public Quillet::Profiles::Synchronization::State::ProfileStateCloudSynchronizer {
public:
    static constexpr const char* Resource = "state";

    ProfileStateCloudSynchronizer(const IProfileCloudResourcePathProvider& profileCloudResourcePathProvider,
                                  ProfilePtr entity,
                                  Quillet::Profiles::Session::IProfileSessionManager& profileSessionManager,
                                  SessionStateManagerFactory& stateManager,
                                  ProfileCloudStorageFactory& cloudStorageService, Triggers triggers,
                                  CloudSettings settings);
};

} // namespace Mirabon::AccountServices::Profiles::Sync

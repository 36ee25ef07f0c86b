#pragma once
// A school profile's cloud metadata (culture, avatar) in the cloud store: the
// library's metadata synchroniser at the path the provider gives for
// "metadata". A pulled copy is announced through the profile manager a frame
// later, so that the manager's storer persists it.

#include "accounts/profiles/sync/ProfileStateCloudSynchronizer.h"

#include "profiles/profiles/IProfileManager.h"
#include "profiles/profiles/synchronization/metadata/ProfileMetadataCloudSynchronizer.h"

#include <memory>

namespace Mirabon::AccountServices::Profiles::Sync {

class ProfileMetadataCloudSynchronizer final
    : public Quillet::Profiles::Synchronization::Metadata::ProfileMetadataCloudSynchronizer {
public:
    static constexpr const char* Resource = "metadata";

    ProfileMetadataCloudSynchronizer(std::shared_ptr<Quillet::Profiles::IProfileManager> profileManager,
                                     const IProfileCloudResourcePathProvider& profileCloudResourcePathProvider,
                                     ProfilePtr entity, ProfileCloudStorageFactory& cloudStorageService,
                                     Triggers triggers, CloudSettings settings);

protected:
    Platform::Async::Task<void> SetLocal(CommitPtr commit, Platform::Async::CancellationToken token) override;

private:
    const std::shared_ptr<Quillet::Profiles::IProfileManager> profileManager;
};

} // namespace Mirabon::AccountServices::Profiles::Sync

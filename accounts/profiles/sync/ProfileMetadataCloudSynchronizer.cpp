/*
 * Adds one step to the library's metadata synchroniser: once SetLocal has applied a commit, a
 * detached task waits a frame and then updates the profile in the manager, provided it is still
 * listed there.
 */
#include "accounts/profiles/sync/ProfileMetadataCloudSynchronizer.h"

#include "platform/async/TaskLoop.h"

namespace Mirabon::AccountServices::Profiles::Sync {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

namespace {

// The shared pointers are taken by value, so the coroutine's frame keeps manager and profile alive
// even if the synchroniser goes first.
Task<> AnnounceNextFrame(std::shared_ptr<Quillet::Profiles::IProfileManager> manager, ProfilePtr profile)
{
    Task<> frame = Platform::Async::NextFrame();
    co_await frame;
    // A profile removed during the wait gets no update.
    if (manager->Contains(profile)) {
        manager->Update(profile);
    }
}

} // namespace

ProfileMetadataCloudSynchronizer::ProfileMetadataCloudSynchronizer(
    std::shared_ptr<Quillet::Profiles::IProfileManager> profileManager_,
    const IProfileCloudResourcePathProvider& profileCloudResourcePathProvider, ProfilePtr entity,
    ProfileCloudStorageFactory& cloudStorageService, Triggers triggers, CloudSettings settings)
    : Quillet::Profiles::Synchronization::Metadata::ProfileMetadataCloudSynchronizer(
          entity, cloudStorageService.Create(entity), std::move(triggers), std::move(settings),
          profileCloudResourcePathProvider.GetRemoteResourcePath(entity, Resource)),
      profileManager(std::move(profileManager_))
{
}

Task<void> ProfileMetadataCloudSynchronizer::SetLocal(CommitPtr commit, CancellationToken token)
{
    Task<void> applied = Quillet::Profiles::Synchronization::Metadata::ProfileMetadataCloudSynchronizer::SetLocal(
        std::move(commit), std::move(token));
    co_await applied;
    // Reached only when the awaited base call did not throw; forgetting the task lets SetLocal
    // finish without waiting a frame.
    AnnounceNextFrame(profileManager, Entity()).Forget();
}

} // namespace Mirabon::AccountServices::Profiles::Sync

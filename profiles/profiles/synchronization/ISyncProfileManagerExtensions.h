#pragma once
// Local changes made only once the profile's synchronisation succeeded; a
// failed synchronisation fails the operation and leaves the collection as it
// was. Each yields the given profile. The manager must outlive the operation.

#include "profiles/profiles/Profile.h"
#include "profiles/profiles/synchronization/ISyncProfileManager.h"

#include <memory>

namespace Quillet::Profiles::Synchronization::ISyncProfileManagerExtensions {

// Synchronises, then adds the profile and makes it current.
Platform::Async::Task<std::shared_ptr<Profile>> SynchronizedAddAndSelect(ISyncProfileManager& manager,
                                                                         std::shared_ptr<Profile> profile,
                                                                         Platform::Async::CancellationToken token = {});
Platform::Async::Task<std::shared_ptr<IProfile>> SynchronizedAdd(ISyncProfileManager& manager,
                                                                 std::shared_ptr<IProfile> profile,
                                                                 Platform::Async::CancellationToken token = {});
Platform::Async::Task<std::shared_ptr<IProfile>> SynchronizedRemove(ISyncProfileManager& manager,
                                                                    std::shared_ptr<IProfile> profile,
                                                                    Platform::Async::CancellationToken token = {});
// Raises the profile's internal update first, so that its synchronisers learn
// of the change; that stays raised when the synchronisation fails.
Platform::Async::Task<std::shared_ptr<IProfile>> SynchronizedUpdate(ISyncProfileManager& manager,
                                                                    std::shared_ptr<IProfile> profile,
                                                                    Platform::Async::CancellationToken token = {});

} // namespace Quillet::Profiles::Synchronization::ISyncProfileManagerExtensions

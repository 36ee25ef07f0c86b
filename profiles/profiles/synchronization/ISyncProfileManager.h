#pragma once
// A profile manager whose changes go through the remote profile service and
// through each profile's synchroniser.

#include "profiles/profiles/IProfileManager.h"

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace Quillet::Profiles::Synchronization {

// Whether a profile's failed synchronisation is tolerated.
using CatchException = std::function<bool(const std::shared_ptr<IProfile>&, const std::exception_ptr&)>;

class ISyncProfileManager : public IProfileManager {
public:
    // Yields the profile; a synchroniser that ends Faulted fails with
    // ProfileSynchronizationException.
    virtual Platform::Async::Task<std::shared_ptr<IProfile>> Synchronize(std::shared_ptr<IProfile> profile,
                                                                         Platform::Async::CancellationToken token) = 0;
    // Reconciles the local collection with the service's list and yields that list.
    virtual Platform::Async::Task<ProfileList> Synchronize(Platform::Async::CancellationToken token,
                                                           CatchException catchException = {}) = 0;
    virtual Platform::Async::Task<std::shared_ptr<IProfile>>
    SynchronizedCreate(std::string nickname, Platform::Async::CancellationToken token) = 0;
    virtual Platform::Async::Task<std::shared_ptr<IProfile>>
    SynchronizedDelete(std::shared_ptr<IProfile> profile, Platform::Async::CancellationToken token) = 0;
};

} // namespace Quillet::Profiles::Synchronization

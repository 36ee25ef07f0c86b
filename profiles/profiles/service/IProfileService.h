#pragma once
// The remote side of the profile list: the service that owns a signed-in
// account's profiles (their ids and nicknames). Every operation completes on the
// main loop and fails when the service cannot do it (an id it does not hold, a
// transport or backend failure) or when it is cancelled; callers treat any
// failure as a failed synchronisation.

#include "profiles/profiles/IProfileManager.h"

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

#include <memory>
#include <string>

namespace Quillet::Profiles::Service {

class IProfileService {
public:
    virtual ~IProfileService() = default;

    // A new profile with the id the service assigned; the caller adds it locally.
    virtual Platform::Async::Task<std::shared_ptr<IProfile>> Create(std::string nickname,
                                                                    Platform::Async::CancellationToken token) = 0;
    // Deletes the profile with the given profile's id.
    virtual Platform::Async::Task<std::shared_ptr<IProfile>> Delete(std::shared_ptr<IProfile> profile,
                                                                    Platform::Async::CancellationToken token) = 0;
    // Stores the profile's nickname.
    virtual Platform::Async::Task<std::shared_ptr<IProfile>> Update(std::shared_ptr<IProfile> profile,
                                                                    Platform::Async::CancellationToken token) = 0;
    // The service's record of the id.
    virtual Platform::Async::Task<std::shared_ptr<IProfile>> Get(std::string id,
                                                                 Platform::Async::CancellationToken token) = 0;
    // Every profile of the account.
    virtual Platform::Async::Task<ProfileList> GetProfiles(Platform::Async::CancellationToken token) = 0;
};

} // namespace Quillet::Profiles::Service

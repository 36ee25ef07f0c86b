#pragma once
// The profile service in memory, for the offline and stub environments. Every
// operation first waits its delay of game time (a cancelled token ends the wait
// early, before any change), then acts on the list in the order in which the
// delays end. The list is never written anywhere.

#include "profiles/profiles/Profile.h"
#include "profiles/profiles/service/IProfileService.h"

#include "platform/io/serialization/Serializable.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillet::Profiles::Service {

class ProfileServiceStub : public Platform::Io::Serializable, public IProfileService {
public:
    static constexpr const char* UnknownIdMessage = "This should be a status code";

    ProfileServiceStub(std::vector<std::shared_ptr<Profile>> profiles, float delay);

    // The new id is the number of stored profiles before the addition, so that
    // after a deletion an id can be given twice.
    Platform::Async::Task<std::shared_ptr<IProfile>> Create(std::string nickname,
                                                            Platform::Async::CancellationToken token) override;
    // Removes every stored profile with the id and yields the given profile.
    Platform::Async::Task<std::shared_ptr<IProfile>> Delete(std::shared_ptr<IProfile> profile,
                                                            Platform::Async::CancellationToken token) override;
    // Copies only the nickname into the first stored profile with the id and
    // yields the given profile.
    Platform::Async::Task<std::shared_ptr<IProfile>> Update(std::shared_ptr<IProfile> profile,
                                                            Platform::Async::CancellationToken token) override;
    // The stored object itself: changes to it are the stub's.
    Platform::Async::Task<std::shared_ptr<IProfile>> Get(std::string id,
                                                         Platform::Async::CancellationToken token) override;
    // Copies with the ids and nicknames, without metadata.
    Platform::Async::Task<ProfileList> GetProfiles(Platform::Async::CancellationToken token) override;

    void VisitFields(Platform::Io::FieldVisitor& fields) override;

private:
    // The first stored profile with the id; an unknown id fails with UnknownIdMessage.
    const std::shared_ptr<Profile>& Find(const std::string& id) const;

    std::vector<std::shared_ptr<Profile>> profiles;
    float delay = 0;
};

} // namespace Quillet::Profiles::Service

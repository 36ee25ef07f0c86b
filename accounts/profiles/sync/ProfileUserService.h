#pragma once
// The remote side of the school services' synchronised profile manager: the
// user backend only takes a profile's nickname, as its student's user name.
// Creating, deleting, reading and listing profiles there is not this
// service's work and fails as not implemented.

#include "libs/userbackend/IUserBackendServices.h"
#include "profiles/profiles/service/IProfileService.h"

#include <memory>

namespace Mirabon::AccountServices::Profiles::Sync {

class ProfileUserService final : public Quillet::Profiles::Service::IProfileService {
public:
    explicit ProfileUserService(std::shared_ptr<::UserBackend::Student::IStudentService> studentService);

    Platform::Async::Task<std::shared_ptr<Quillet::Profiles::IProfile>>
    Create(std::string nickname, Platform::Async::CancellationToken token) override;
    Platform::Async::Task<std::shared_ptr<Quillet::Profiles::IProfile>>
    Delete(std::shared_ptr<Quillet::Profiles::IProfile> profile, Platform::Async::CancellationToken token) override;
    // UpdateStudent with the profile's id and its nickname as the user name.
    Platform::Async::Task<std::shared_ptr<Quillet::Profiles::IProfile>>
    Update(std::shared_ptr<Quillet::Profiles::IProfile> profile, Platform::Async::CancellationToken token) override;
    Platform::Async::Task<std::shared_ptr<Quillet::Profiles::IProfile>>
    Get(std::string id, Platform::Async::CancellationToken token) override;
    Platform::Async::Task<Quillet::Profiles::ProfileList>
    GetProfiles(Platform::Async::CancellationToken token) override;

private:
    std::shared_ptr<::UserBackend::Student::IStudentService> studentService;
};

} // namespace Mirabon::AccountServices::Profiles::Sync

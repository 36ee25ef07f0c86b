/*
 * Sends a profile to the user backend as a student record built from its id and nickname; the
 * other operations throw NotImplementedException.
 */
#include "accounts/profiles/sync/ProfileUserService.h"

#include "accounts/profiles/ProfileSessionCommands.h"

namespace Mirabon::AccountServices::Profiles::Sync {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using ProfilePtr = std::shared_ptr<Quillet::Profiles::IProfile>;

ProfileUserService::ProfileUserService(std::shared_ptr<::UserBackend::Student::IStudentService> studentService_)
    : studentService(std::move(studentService_))
{
}

// With no co_ keyword in its body this is a plain function, so the exception leaves the call
// itself and no task is returned.
Task<ProfilePtr> ProfileUserService::Create(std::string, CancellationToken)
{
    throw NotImplementedException("ProfileUserService.Create is not implemented");
}

Task<ProfilePtr> ProfileUserService::Delete(ProfilePtr, CancellationToken)
{
    throw NotImplementedException("ProfileUserService.Delete is not implemented");
}

Task<ProfilePtr> ProfileUserService::Update(ProfilePtr profile, CancellationToken token)
{
    auto student = std::make_shared<HLDN::Backend::UserBackend::UserStudentInfo>(profile->Id(), profile->Nickname());
    auto sent = studentService->UpdateStudent(std::move(student), std::move(token));
    co_await sent;
    // Reached only when the backend took the record; a failed UpdateStudent leaves through the
    // await above.
    co_return profile;
}

Task<ProfilePtr> ProfileUserService::Get(std::string, CancellationToken)
{
    throw NotImplementedException("ProfileUserService.Get is not implemented");
    // Never reached, but it makes the function a coroutine: callers get a faulted task instead of
    // an exception from the call.
    co_return nullptr;
}

Task<Quillet::Profiles::ProfileList> ProfileUserService::GetProfiles(CancellationToken)
{
    throw NotImplementedException("ProfileUserService.GetProfiles is not implemented");
}

} // namespace Mirabon::AccountServices::Profiles::Sync

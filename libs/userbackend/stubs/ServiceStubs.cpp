/*
 * Emulates the user-backend services on a shared in-memory back end. Each operation first awaits
 * Emulate and then runs to its end without suspending again, so its loops over the back end's
 * lists are not interleaved with other tasks on the same loop. Rights depend on the caller, found
 * by comparing tokens, and refusals are thrown as exceptions that the returned task carries.
 * Joins, added students and new user names are written into the back end's own records, so twins
 * that share it see them.
 */
#include "libs/userbackend/stubs/ServiceStubs.h"

#include "libs/userbackend/BackendException.h"
#include "platform/async/TaskLoop.h"

#include <algorithm>

namespace HLDN::Backend::UserBackend::Testing {

using Mirabon::Net::Http::HttpStatusCode;

namespace {

BackendException Emulated(HttpStatusCode status)
{
    return BackendException(status, "Emulated");
}

// Goes by the dynamic type of the record; a null pointer counts as not a student.
bool IsStudent(const std::shared_ptr<UserInfoBase>& user)
{
    return std::dynamic_pointer_cast<UserStudentInfo>(user) != nullptr;
}

bool Holds(const std::vector<std::string>& ids, const std::string& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

// The authenticator and the network may be null, which Emulate handles, but the back end must be
// set: the lookups dereference it without a check.
BackendServiceStub::BackendServiceStub(std::shared_ptr<IBackendStub> backend,
                                       std::shared_ptr<IAuthenticatorStub> authenticator,
                                       std::shared_ptr<INetworkStub> network)
    : m_Backend(std::move(backend)), m_AuthenticatorStub(std::move(authenticator)), m_Network(std::move(network))
{
    UserInfoBase::RegisterTypes();
}

std::shared_ptr<HLDN::Backend::Authenticator::IAuthenticator> BackendServiceStub::StubAuthenticator() const
{
    return m_AuthenticatorStub;
}

// An authenticator of another type leaves the twin with none, and its next operation then fails
// with "Authenticator is null".
void BackendServiceStub::SetStubAuthenticator(std::shared_ptr<HLDN::Backend::Authenticator::IAuthenticator> value)
{
    m_AuthenticatorStub = std::dynamic_pointer_cast<IAuthenticatorStub>(value);
}

std::optional<std::string> BackendServiceStub::AuthorizationToken() const
{
    // No stub and a stub without a token give the same empty result.
    return m_AuthenticatorStub ? m_AuthenticatorStub->AuthToken() : std::nullopt;
}

// The order decides which failure is seen: a missing or unready authenticator fails before the
// delay, the emulated errors only after it.
Platform::Async::Task<> BackendServiceStub::Emulate(Platform::Async::CancellationToken cancellationToken)
{
    if (!m_AuthenticatorStub) {
        throw HLDN::Backend::Authenticator::CannotAuthenticateException("Authenticator is null");
    }
    if (!m_AuthenticatorStub->CanAuthenticate()) {
        throw HLDN::Backend::Authenticator::CannotAuthenticateException("Authentication is not ready");
    }
    // The local copy keeps this network alive over the wait, and the same one is asked afterwards
    // even if SetNetwork replaces it meanwhile. Its error flags are read after the delay, so a
    // switch flipped during the wait still counts.
    const std::shared_ptr<INetworkStub> network = m_Network;
    co_await Platform::Async::Delay(network ? network->Delay() : 0.0, std::move(cancellationToken));
    // Tested before the network error, so the 500 wins when both flags are set.
    if (network && network->InternalError()) {
        throw BackendException(HttpStatusCode::InternalServerError, "Emulated internal server error");
    }
    if (network && network->NetworkError()) {
        throw BackendNetworkException("Emulated network error");
    }
}

std::shared_ptr<UserInfoBase> BackendServiceStub::FindCaller() const
{
    const std::optional<std::string> token = AuthorizationToken();
    for (const auto& user : m_Backend->Users()) {
        // Two empty optionals compare equal: while the twin has no token, the first user without
        // one is the caller. A token that no user has finds nobody.
        if (user && user->AuthorizationToken() == token) {
            return user->UserInfo();
        }
    }
    return nullptr;
}

std::shared_ptr<UserInfoBase> BackendServiceStub::Caller() const
{
    auto caller = FindCaller();
    if (!caller) {
        throw Emulated(HttpStatusCode::Unauthorized);
    }
    return caller;
}

// Null entries and students without a record are skipped. An unknown id gives null, and the
// calling method chooses the failure to throw.
std::shared_ptr<BackendStudentStub> BackendServiceStub::FindStudent(const std::string& id) const
{
    for (const auto& student : m_Backend->Students()) {
        if (student && student->user && student->user->id == id) {
            return student;
        }
    }
    return nullptr;
}

Platform::Async::Task<bool>
ActivityReportServiceStub::PublishActivityReport(std::shared_ptr<ActivityReport> activityReport,
                                                 Platform::Async::CancellationToken cancellationToken)
{
    (void)activityReport;
    co_await Emulate(std::move(cancellationToken));
    // The back end's error flag becomes a false result here, not an exception.
    co_return !Backend()->InternalServerError();
}

} // namespace HLDN::Backend::UserBackend::Testing

namespace UserBackend::Users {

using HLDN::Backend::UserBackend::BackendTask;
using HLDN::Backend::UserBackend::UserStudentInfo;
using Mirabon::Net::Http::HttpStatusCode;

// Caller rights come before the lookup, so a student gets 403 even for an id that does not exist.
// A caller who is not a student passes as a teacher, with no check that the student is in one of
// their classes.
std::shared_ptr<HLDN::Backend::UserBackend::Testing::BackendStudentStub>
UserStudentServiceStub::TeacherFinds(const std::string& id) const
{
    if (std::dynamic_pointer_cast<UserStudentInfo>(Caller())) {
        throw HLDN::Backend::BackendException(HttpStatusCode::Forbidden, "Emulated");
    }
    auto student = FindStudent(id);
    if (!student) {
        throw HLDN::Backend::BackendException(HttpStatusCode::NotFound, "user " + id + " not found");
    }
    return student;
}

BackendTask<UserStudentInfo> UserStudentServiceStub::UpdateStudent(std::shared_ptr<UserStudentInfo> student,
                                                                   Platform::Async::CancellationToken cancellationToken)
{
    co_await Emulate(std::move(cancellationToken));
    // Only the id and the user name of the given record are used; its other fields are ignored.
    // The pointer is taken by value, so the record outlives the wait.
    const auto stored = TeacherFinds(student->id);
    stored->user->SetUserName(student->UserName());
    co_return std::make_shared<UserStudentInfo>(*stored->user);
}

BackendTask<UserStudentInfo> UserStudentServiceStub::GetStudent(std::string id,
                                                                Platform::Async::CancellationToken cancellationToken)
{
    co_await Emulate(std::move(cancellationToken));
    // A copy, so changes to the answer leave the stored student alone.
    co_return std::make_shared<UserStudentInfo>(*TeacherFinds(id)->user);
}

} // namespace UserBackend::Users

namespace HLDN::Backend::UserBackend {

using Mirabon::Net::Http::HttpStatusCode;

BackendTask<GroupInfo> GroupServiceStub::GetGroupInfo(std::string groupId,
                                                      Platform::Async::CancellationToken cancellationToken)
{
    co_await Emulate(std::move(cancellationToken));
    const auto caller = Caller();
    for (const auto& group : Backend()->Groups()) {
        if (group->id == groupId) {
            // The class is found before the rights are checked, so another teacher's class gives
            // 403 and an unknown id 404. Membership as a student does not help here.
            if (!Testing::Holds(group->teachers, caller->id)) {
                throw Testing::Emulated(HttpStatusCode::Forbidden);
            }
            co_return Backend()->GetGroupFromStub(*group);
        }
    }
    throw Testing::Emulated(HttpStatusCode::NotFound);
}

Platform::Async::Task<std::vector<std::shared_ptr<GroupInfo>>>
GroupServiceStub::GetGroupsInfo(Platform::Async::CancellationToken cancellationToken)
{
    co_await Emulate(std::move(cancellationToken));
    const auto caller = Caller();
    std::vector<std::shared_ptr<GroupInfo>> groups;
    for (const auto& group : Backend()->Groups()) {
        // Being listed in either role is enough. A caller in no class gets an empty list, not a
        // failure.
        if (Testing::Holds(group->students, caller->id) || Testing::Holds(group->teachers, caller->id)) {
            groups.push_back(Backend()->GetGroupFromStub(*group));
        }
    }
    co_return groups;
}

BackendTask<GroupInfo> GroupServiceStub::JoinGroup(std::string groupCode,
                                                   Platform::Async::CancellationToken cancellationToken)
{
    co_await Emulate(std::move(cancellationToken));
    const auto caller = Caller();
    // Refused before the code is looked up, so a teacher gets 403 for a valid code as well.
    if (!Testing::IsStudent(caller)) {
        throw Testing::Emulated(HttpStatusCode::Forbidden);
    }
    for (const auto& group : Backend()->Groups()) {
        // The comparison is exact, including case, and the first class with the code wins.
        if (group->code == groupCode) {
            // Makes joining repeatable: a second join leaves the list as it is and still returns
            // the class.
            if (!Testing::Holds(group->students, caller->id)) {
                group->students.push_back(caller->id);
            }
            co_return Backend()->GetGroupFromStub(*group);
        }
    }
    // An unknown code is answered with 401, unlike the 404 that GetGroupInfo gives for an unknown
    // id.
    throw Testing::Emulated(HttpStatusCode::Unauthorized);
}

// The checks run from caller to class to student: 403 for a student caller, 401 for a class the
// caller does not teach, 404 for an unknown student. A wrong student id in another teacher's class
// therefore gives 401.
BackendTask<GroupInfo> GroupServiceStub::AddStudentToGroup(std::string profileId, std::string groupId,
                                                           Platform::Async::CancellationToken cancellationToken)
{
    co_await Emulate(std::move(cancellationToken));
    const auto caller = Caller();
    if (Testing::IsStudent(caller)) {
        throw Testing::Emulated(HttpStatusCode::Forbidden);
    }
    std::shared_ptr<Testing::BackendGroupStub> found;
    for (const auto& group : Backend()->Groups()) {
        if (group->id == groupId) {
            found = group;
            break;
        }
    }
    // An unknown class and a class of another teacher look the same to the caller.
    if (!found || !Testing::Holds(found->teachers, caller->id)) {
        throw Testing::Emulated(HttpStatusCode::Unauthorized);
    }
    if (!FindStudent(profileId)) {
        throw Testing::Emulated(HttpStatusCode::NotFound);
    }
    if (!Testing::Holds(found->students, profileId)) {
        found->students.push_back(profileId);
    }
    // Built after the insertion, so the answer already includes the new student.
    co_return Backend()->GetGroupFromStub(*found);
}

} // namespace HLDN::Backend::UserBackend

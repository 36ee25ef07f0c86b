/*
 * Turns each user-backend operation into one HTTP request and the answer into records. A method
 * builds the path as a list of segments, hands it to the inherited Call with the verb, an optional
 * body and the cancellation token, and passes the raw text to Deserialize; the authorization token
 * alone is returned unparsed. An authenticator has to be set and ready before a request, or the
 * task fails with CannotAuthenticateException and nothing is sent. A refusal by status surfaces as
 * BackendException, and no answer as BackendNetworkException.
 */
#include "libs/userbackend/UserBackendServices.h"

#include "platform/io/serialization/SerialText.h"
#include "platform/io/serialization/SerializationError.h"

namespace {

// Seconds every user-backend request may take.
constexpr int Timeout = 10;

} // namespace

namespace HLDN::Backend::UserBackend {

UserTeacherService::UserTeacherService(std::string endPoint, Serializer serializer)
    : BackendService(std::move(endPoint), std::move(serializer), Timeout)
{
    // The record types are registered before a request can deserialize one. Building several
    // services is fine, as the registration runs once per process.
    UserInfoBase::RegisterTypes();
}

BackendTask<UserTeacherInfo> UserTeacherService::GetUserInfo(Platform::Async::CancellationToken cancellationToken)
{
    std::vector<std::string> route{"api", "v2", "users", "me"};
    const std::string raw = co_await Call(std::move(route), "GET", std::nullopt, std::move(cancellationToken));
    co_return Deserialize<UserTeacherInfo>(raw);
}

GroupService::GroupService(std::string endPoint, Serializer serializer)
    : BackendService(std::move(endPoint), std::move(serializer), Timeout)
{
    UserInfoBase::RegisterTypes();
}

// Arguments are taken by value because a coroutine keeps its own copies across co_await, whereas a
// reference could outlive the caller's string.
BackendTask<GroupInfo> GroupService::GetGroupInfo(std::string groupId,
                                                  Platform::Async::CancellationToken cancellationToken)
{
    // Each list entry becomes one path segment, encoded on its own: the id "a?b" ends up as
    // groups/a%3Fb and cannot start a query.
    std::vector<std::string> route{"api", "v2", "groups", groupId};
    const std::string raw = co_await Call(std::move(route), "GET", std::nullopt, std::move(cancellationToken));
    co_return Deserialize<GroupInfo>(raw);
}

Platform::Async::Task<std::vector<std::shared_ptr<GroupInfo>>>
GroupService::GetGroupsInfo(Platform::Async::CancellationToken cancellationToken)
{
    std::vector<std::string> route{"api", "v2", "groups"};
    const std::string raw = co_await Call(std::move(route), "GET", std::nullopt, std::move(cancellationToken));
    // The list is parsed by hand, since Deserialize yields a single record and the answer here is
    // a bare array.
    const Platform::Io::SerialValue answer = Platform::Io::SerialText::FromJson(raw);
    // An object such as {"id":"g1"} is valid JSON but no list, so it is refused here, before
    // AsArray is used on it.
    if (!answer.IsArray()) {
        throw Platform::Io::SerializationError("Expected a JSON array of groups");
    }
    std::vector<std::shared_ptr<GroupInfo>> groups;
    groups.reserve(answer.AsArray().size());
    for (const auto& item : answer.AsArray()) {
        // Each element goes back to text because Deserialize reads text. The order of the answer
        // is kept, an empty array gives an empty vector, and one element that fails to deserialize
        // fails the whole call.
        groups.push_back(Deserialize<GroupInfo>(Platform::Io::SerialText::ToJson(item)));
    }
    co_return groups;
}

BackendTask<GroupInfo> GroupService::JoinGroup(std::string groupCode,
                                               Platform::Async::CancellationToken cancellationToken)
{
    std::vector<std::string> route{"api", "v2", "groups", "join"};
    // The code travels in the body as {"group_code": ...}, with quotes and backslashes escaped,
    // and not in the path.
    const std::string raw = co_await Call(std::move(route), "POST", SingleMemberBody("group_code", groupCode),
                                          std::move(cancellationToken));
    co_return Deserialize<GroupInfo>(raw);
}

BackendTask<GroupInfo> GroupService::AddStudentToGroup(std::string profileId, std::string groupId,
                                                       Platform::Async::CancellationToken cancellationToken)
{
    // The group is named in the path and the student in the body, so swapping the two string
    // arguments would still compile.
    std::vector<std::string> route{"api", "v2", "groups", groupId, "profiles"};
    const std::string raw = co_await Call(std::move(route), "POST", SingleMemberBody("profile_id", profileId),
                                          std::move(cancellationToken));
    co_return Deserialize<GroupInfo>(raw);
}

ExternalAuthorizationProviderService::ExternalAuthorizationProviderService(std::string endPoint, Serializer serializer)
    : BackendService(std::move(endPoint), std::move(serializer), Timeout)
{
}

Platform::Async::Task<std::string>
ExternalAuthorizationProviderService::GetAuthorizationToken(std::string profileId,
                                                            Platform::Async::CancellationToken cancellationToken)
{
    std::vector<std::string> route{"api", "v2", "profiles", profileId, "token"};
    // No Deserialize here: an answer of "sig=a&b" in quotes reaches the caller with its quotes.
    co_return co_await Call(std::move(route), "GET", std::nullopt, std::move(cancellationToken));
}

ActivityReportService::ActivityReportService(std::string endPoint, Serializer serializer)
    : BackendService(std::move(endPoint), std::move(serializer), Timeout)
{
}

} // namespace HLDN::Backend::UserBackend

namespace HLDN::Backend::UserBackend::Stubs {

UserStudentService::UserStudentService(std::string endPoint, Serializer serializer)
    : BackendService(std::move(endPoint), std::move(serializer), Timeout)
{
    UserInfoBase::RegisterTypes();
}

BackendTask<UserStudentInfo> UserStudentService::GetUserInfo(Platform::Async::CancellationToken cancellationToken)
{
    std::vector<std::string> route{"api", "v2", "profiles", "me"};
    const std::string raw = co_await Call(std::move(route), "GET", std::nullopt, std::move(cancellationToken));
    co_return Deserialize<UserStudentInfo>(raw);
}

BackendTask<UserStudentInfo> UserStudentService::UpdateStudent(std::shared_ptr<UserStudentInfo> student,
                                                               Platform::Async::CancellationToken cancellationToken)
{
    // The id of the record selects the profile to overwrite. The pointer is dereferenced here and
    // again for the body, so it must not be null.
    std::vector<std::string> route{"api", "v2", "profiles", student->id};
    const std::string raw =
        co_await Call(std::move(route), "PUT", serializer->Serialize(*student), std::move(cancellationToken));
    // The result is a new record built from the answer; the student passed in is left unchanged.
    co_return Deserialize<UserStudentInfo>(raw);
}

BackendTask<UserStudentInfo> UserStudentService::GetStudent(std::string id,
                                                            Platform::Async::CancellationToken cancellationToken)
{
    std::vector<std::string> route{"api", "v2", "profiles", id};
    const std::string raw = co_await Call(std::move(route), "GET", std::nullopt, std::move(cancellationToken));
    co_return Deserialize<UserStudentInfo>(raw);
}

} // namespace HLDN::Backend::UserBackend::Stubs

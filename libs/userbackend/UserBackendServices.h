#pragma once
// The user backend's network clients, one per resource, under the base address
// and "api/v2"; each waits at most 10 seconds for an answer.

#include "libs/userbackend/BackendService.h"
#include "libs/userbackend/IUserBackendServices.h"

namespace HLDN::Backend::UserBackend {

class UserTeacherService : public BackendService, public IUserService<UserTeacherInfo> {
public:
    UserTeacherService(std::string endPoint, Serializer serializer);
    BackendTask<UserTeacherInfo> GetUserInfo(Platform::Async::CancellationToken cancellationToken) override;
};

class GroupService : public BackendService, public IGroupService {
public:
    GroupService(std::string endPoint, Serializer serializer);
    BackendTask<GroupInfo> GetGroupInfo(std::string groupId,
                                        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<std::vector<std::shared_ptr<GroupInfo>>>
    GetGroupsInfo(Platform::Async::CancellationToken cancellationToken) override;
    BackendTask<GroupInfo> JoinGroup(std::string groupCode,
                                     Platform::Async::CancellationToken cancellationToken) override;
    BackendTask<GroupInfo> AddStudentToGroup(std::string profileId, std::string groupId,
                                             Platform::Async::CancellationToken cancellationToken) override;
};

class ExternalAuthorizationProviderService : public BackendService, public IExternalAuthorizationProviderService {
public:
    ExternalAuthorizationProviderService(std::string endPoint, Serializer serializer);
    // The answer's text as it is: the cloud store's token for the profile.
    Platform::Async::Task<std::string>
    GetAuthorizationToken(std::string profileId, Platform::Async::CancellationToken cancellationToken) override;
};

// Holds an authenticator and sends nothing: the back end takes no activity reports.
class ActivityReportService : public BackendService {
public:
    ActivityReportService(std::string endPoint, Serializer serializer);
};

} // namespace HLDN::Backend::UserBackend

namespace HLDN::Backend::UserBackend::Stubs {

// The students' network client.
class UserStudentService : public BackendService, public ::UserBackend::Student::IStudentService {
public:
    UserStudentService(std::string endPoint, Serializer serializer);
    BackendTask<UserStudentInfo> GetUserInfo(Platform::Async::CancellationToken cancellationToken) override;
    BackendTask<UserStudentInfo> UpdateStudent(std::shared_ptr<UserStudentInfo> student,
                                               Platform::Async::CancellationToken cancellationToken) override;
    BackendTask<UserStudentInfo> GetStudent(std::string id,
                                            Platform::Async::CancellationToken cancellationToken) override;
};

} // namespace HLDN::Backend::UserBackend::Stubs

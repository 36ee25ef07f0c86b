/*
 * Declares the operations for users, groups, students and outside tokens as pure interfaces that
 * client classes implement. Their bases are virtual so that a class joining several of them, or
 * one of them with BackendService, holds a single IAuthenticable and one SetAuthenticator serves
 * all its operations.
 */
#pragma once
// The user backend's services as its callers see them: every one takes the
// authenticator that signs its requests, and every operation is awaitable and
// cancellable.

#include "libs/net/authentication/IAuthenticator.h"
#include "libs/userbackend/UserInfo.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace HLDN::Backend::UserBackend {

template <class T>
using BackendTask = Platform::Async::Task<std::shared_ptr<T>>;

// T is the kind of user record returned; IStudentService below fixes it to UserStudentInfo.
template <class T>
class IUserService : public virtual HLDN::Backend::Authenticator::IAuthenticable {
public:
    // Takes no id: the user is the one the authenticator's token belongs to.
    virtual BackendTask<T> GetUserInfo(Platform::Async::CancellationToken cancellationToken) = 0;
};

class IGroupService : public virtual HLDN::Backend::Authenticator::IAuthenticable {
public:
    virtual BackendTask<GroupInfo> GetGroupInfo(std::string groupId,
                                                Platform::Async::CancellationToken cancellationToken) = 0;
    // The list comes by value, so having no groups can be told by an empty vector with no null
    // list to check.
    virtual Platform::Async::Task<std::vector<std::shared_ptr<GroupInfo>>>
    GetGroupsInfo(Platform::Async::CancellationToken cancellationToken) = 0;
    // Takes the group's join code, such as "K7", where GetGroupInfo takes its id, such as "g1".
    virtual BackendTask<GroupInfo> JoinGroup(std::string groupCode,
                                             Platform::Async::CancellationToken cancellationToken) = 0;
    // Both ids are plain strings, so the compiler won't notice a swap: the profile comes first,
    // then the group.
    virtual BackendTask<GroupInfo> AddStudentToGroup(std::string profileId, std::string groupId,
                                                     Platform::Async::CancellationToken cancellationToken) = 0;
};

class IExternalAuthorizationProviderService : public virtual HLDN::Backend::Authenticator::IAuthenticable {
public:
    virtual Platform::Async::Task<std::string>
    GetAuthorizationToken(std::string profileId, Platform::Async::CancellationToken cancellationToken) = 0;
};

} // namespace HLDN::Backend::UserBackend

namespace UserBackend::Student {

class IStudentService
    : public virtual HLDN::Backend::UserBackend::IUserService<HLDN::Backend::UserBackend::UserStudentInfo> {
public:
    // The shared pointer is passed by value, so the record stays alive while the task is pending.
    virtual HLDN::Backend::UserBackend::BackendTask<HLDN::Backend::UserBackend::UserStudentInfo>
    UpdateStudent(std::shared_ptr<HLDN::Backend::UserBackend::UserStudentInfo> student,
                  Platform::Async::CancellationToken cancellationToken) = 0;
    virtual HLDN::Backend::UserBackend::BackendTask<HLDN::Backend::UserBackend::UserStudentInfo>
    GetStudent(std::string id, Platform::Async::CancellationToken cancellationToken) = 0;
};

} // namespace UserBackend::Student

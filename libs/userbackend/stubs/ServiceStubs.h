#pragma once
// The offline twins of the user-backend services: they answer from the
// in-memory back end the way the real one does, after checking the emulated
// authenticator, waiting for the emulated network and finding the caller.
//
// The check uses the authenticator stub the twin was made with. The
// authenticator that callers hand over as authenticable clients is kept apart
// and never used, so that the sign-in flow can set it as it does on the network
// clients.

#include "libs/userbackend/ActivityReport.h"
#include "libs/userbackend/BackendException.h"
#include "libs/userbackend/IUserBackendServices.h"
#include "libs/userbackend/stubs/BackendStubs.h"

#include <memory>
#include <string>

namespace HLDN::Backend::UserBackend::Testing {

class BackendServiceStub : public INetworkServiceStub {
public:
    BackendServiceStub(std::shared_ptr<IBackendStub> backend, std::shared_ptr<IAuthenticatorStub> authenticator,
                       std::shared_ptr<INetworkStub> network);
    virtual ~BackendServiceStub() = default;

    const std::shared_ptr<IBackendStub>& Backend() const { return m_Backend; }
    const std::shared_ptr<IAuthenticatorStub>& AuthenticatorStub() const { return m_AuthenticatorStub; }
    void SetAuthenticatorStub(std::shared_ptr<IAuthenticatorStub> value) { m_AuthenticatorStub = std::move(value); }
    virtual std::shared_ptr<INetworkStub> Network() const { return m_Network; }
    void SetNetwork(std::shared_ptr<INetworkStub> network) override { m_Network = std::move(network); }
    // The authenticator stub, as a plain authenticator.
    virtual std::shared_ptr<HLDN::Backend::Authenticator::IAuthenticator> StubAuthenticator() const;
    // Kept as the authenticator stub when it is one, none otherwise.
    virtual void SetStubAuthenticator(std::shared_ptr<HLDN::Backend::Authenticator::IAuthenticator> value);
    std::optional<std::string> AuthorizationToken() const;

protected:
    // The authenticator check, then the network's delay and errors.
    Platform::Async::Task<> Emulate(Platform::Async::CancellationToken cancellationToken);
    // The first user whose token is the twin's, or none.
    std::shared_ptr<UserInfoBase> FindCaller() const;
    // As FindCaller, failing with 401 "Emulated" when there is none.
    std::shared_ptr<UserInfoBase> Caller() const;
    std::shared_ptr<BackendStudentStub> FindStudent(const std::string& id) const;

private:
    std::shared_ptr<IBackendStub> m_Backend;
    std::shared_ptr<IAuthenticatorStub> m_AuthenticatorStub;
    std::shared_ptr<INetworkStub> m_Network;
};

// Keeps the authenticator handed over as an authenticable client.
class AuthenticableStub : public virtual HLDN::Backend::Authenticator::IAuthenticable {
public:
    std::shared_ptr<HLDN::Backend::Authenticator::IAuthenticator> Authenticator() const override
    {
        return m_Authenticator;
    }
    void SetAuthenticator(std::shared_ptr<HLDN::Backend::Authenticator::IAuthenticator> value) override
    {
        m_Authenticator = std::move(value);
    }

private:
    std::shared_ptr<HLDN::Backend::Authenticator::IAuthenticator> m_Authenticator;
};

} // namespace HLDN::Backend::UserBackend::Testing

namespace UserBackend::Users {

template <class T>
class UserServiceStubBase : public HLDN::Backend::UserBackend::Testing::BackendServiceStub,
                            public HLDN::Backend::UserBackend::Testing::AuthenticableStub,
                            public virtual HLDN::Backend::UserBackend::IUserService<T> {
public:
    using BackendServiceStub::BackendServiceStub;

    // The caller's record when it is a T (a copy), none otherwise; 404 "User not found" without caller.
    HLDN::Backend::UserBackend::BackendTask<T>
    GetUserInfo(Platform::Async::CancellationToken cancellationToken) override
    {
        co_await Emulate(std::move(cancellationToken));
        const auto caller = FindCaller();
        if (!caller) {
            throw HLDN::Backend::BackendException(Mirabon::Net::Http::HttpStatusCode::NotFound, "User not found");
        }
        const auto user = std::dynamic_pointer_cast<T>(caller);
        co_return user ? std::make_shared<T>(*user) : nullptr;
    }
};

class UserStudentServiceStub : public UserServiceStubBase<HLDN::Backend::UserBackend::UserStudentInfo>,
                               public ::UserBackend::Student::IStudentService {
public:
    using UserServiceStubBase::UserServiceStubBase;

    // The stored record with the given one's user name, as a copy: the caller's
    // later changes do not reach the back end.
    HLDN::Backend::UserBackend::BackendTask<HLDN::Backend::UserBackend::UserStudentInfo>
    UpdateStudent(std::shared_ptr<HLDN::Backend::UserBackend::UserStudentInfo> student,
                  Platform::Async::CancellationToken cancellationToken) override;
    HLDN::Backend::UserBackend::BackendTask<HLDN::Backend::UserBackend::UserStudentInfo>
    GetStudent(std::string id, Platform::Async::CancellationToken cancellationToken) override;

private:
    std::shared_ptr<HLDN::Backend::UserBackend::Testing::BackendStudentStub> TeacherFinds(const std::string& id) const;
};

} // namespace UserBackend::Users

namespace HLDN::Backend::UserBackend::Testing {

class UserTeacherServiceStub : public ::UserBackend::Users::UserServiceStubBase<UserTeacherInfo> {
public:
    using UserServiceStubBase::UserServiceStubBase;
};

class ActivityReportServiceStub : public BackendServiceStub, public AuthenticableStub {
public:
    using BackendServiceStub::BackendServiceStub;

    // False while the back end's internal server error is set; the report is neither read nor kept.
    Platform::Async::Task<bool> PublishActivityReport(std::shared_ptr<ActivityReport> activityReport,
                                                      Platform::Async::CancellationToken cancellationToken);
};

} // namespace HLDN::Backend::UserBackend::Testing

namespace HLDN::Backend::UserBackend {

class GroupServiceStub : public Testing::BackendServiceStub, public Testing::AuthenticableStub, public IGroupService {
public:
    using BackendServiceStub::BackendServiceStub;

    BackendTask<GroupInfo> GetGroupInfo(std::string groupId,
                                        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<std::vector<std::shared_ptr<GroupInfo>>>
    GetGroupsInfo(Platform::Async::CancellationToken cancellationToken) override;
    BackendTask<GroupInfo> JoinGroup(std::string groupCode,
                                     Platform::Async::CancellationToken cancellationToken) override;
    BackendTask<GroupInfo> AddStudentToGroup(std::string profileId, std::string groupId,
                                             Platform::Async::CancellationToken cancellationToken) override;
};

} // namespace HLDN::Backend::UserBackend

#pragma once
// Test helper: a teacher service seen as the controller's user service, as the
// account services' adapter does for a teacher.

#include "libs/userbackend/IUserBackendServices.h"

#include <memory>

namespace HLDN::LoginAccess::Testing {

template <class Service>
class TeacherUserService : public HLDN::Backend::UserBackend::IUserService<HLDN::Backend::UserBackend::IUserInfo> {
public:
    explicit TeacherUserService(std::shared_ptr<Service> service) : m_Service(std::move(service)) {}

    HLDN::Backend::UserBackend::BackendTask<HLDN::Backend::UserBackend::IUserInfo>
    GetUserInfo(Platform::Async::CancellationToken cancellationToken) override
    {
        co_return co_await m_Service->GetUserInfo(std::move(cancellationToken));
    }
    std::shared_ptr<HLDN::Backend::Authenticator::IAuthenticator> Authenticator() const override
    {
        return m_Service->Authenticator();
    }
    void SetAuthenticator(std::shared_ptr<HLDN::Backend::Authenticator::IAuthenticator> value) override
    {
        m_Service->SetAuthenticator(std::move(value));
    }

private:
    std::shared_ptr<Service> m_Service;
};

} // namespace HLDN::LoginAccess::Testing

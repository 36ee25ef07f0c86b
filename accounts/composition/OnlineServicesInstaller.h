#pragma once
// The school services' online side in a container: the user backend's student,
// teacher, class and profile-token clients behind one authenticator over the
// sign-in client, the login controller over the secure credential store of the
// data folder (its session restored when the container starts), the user type
// of the signed-in user and the application's sleep and resume events.
//
// The addresses and the trusted certificates are settings (the environment by
// default): nothing here holds an address or a key of its own.

#include "accounts/profiles/IUserTypeManager.h"

#include "libs/loginaccess/ILoginAccessController.h"
#include "libs/oauth/backend/OAuthSettings.h"
#include "platform/di/Installer.h"

#include <memory>
#include <optional>
#include <string>

namespace Mirabon::AccountServices {

struct OnlineServicesSettings {
    // The user backend's base address ("https://host:port").
    std::string userBackend;
    // The cloud store's backend-proxy address.
    std::string cloudStorage;
    // A PEM bundle of the certificates to trust in place of the system's; empty keeps the system's.
    std::string trustedCertificates;
    HLDN::Backend::OAuth::OAuthSettings oauth;

    static constexpr const char* UserBackendVariable = "ZOVUDEDU_SCHOOL_USER_BACKEND";
    static constexpr const char* CloudStorageVariable = "ZOVUDEDU_SCHOOL_CLOUD_STORAGE";
    static constexpr const char* CertificatesVariable = "ZOVUDEDU_SCHOOL_CA";
    static constexpr const char* AuthorizationVariable = "ZOVUDEDU_SCHOOL_OAUTH_AUTHORIZE";
    static constexpr const char* TokenVariable = "ZOVUDEDU_SCHOOL_OAUTH_TOKEN";
    static constexpr const char* RevocationVariable = "ZOVUDEDU_SCHOOL_OAUTH_REVOKE";
    static constexpr const char* ClientIdVariable = "ZOVUDEDU_SCHOOL_OAUTH_CLIENT_ID";
    static constexpr const char* RedirectVariable = "ZOVUDEDU_SCHOOL_OAUTH_REDIRECT";

    // None unless both the user backend and the cloud store are named: the
    // services then stay offline.
    static std::optional<OnlineServicesSettings> FromEnvironment();
};

// The user type of whoever is signed in: a teacher's record makes a teacher,
// any other user a student.
class LoginUserTypeManager final : public Login::Controllers::IUserTypeManager {
public:
    explicit LoginUserTypeManager(std::shared_ptr<HLDN::LoginAccess::ILoginAccessController> controller);
    Login::Controllers::UserType GetUserType() const override;

private:
    std::weak_ptr<HLDN::LoginAccess::ILoginAccessController> controller;
};

class OnlineServicesInstaller final : public Platform::Di::Installer {
public:
    explicit OnlineServicesInstaller(OnlineServicesSettings settings);

    // Binds ILoginAccessController (and LoginAccessController), the user type
    // manager, IStudentService, IUserService of teachers, IGroupService,
    // IExternalAuthorizationProviderService, IAuthenticator and the
    // application event manager.
    void InstallBindings() override;

private:
    const OnlineServicesSettings settings;
};

} // namespace Mirabon::AccountServices

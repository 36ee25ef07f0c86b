#pragma once
// The signed-in user of the school account services. It signs a user in through
// the per-frame OAuth client, asks the user backend for that user's record, keeps
// token and record together as the login state under "LoginAccess.Save" in the
// store it is given (the secure credential store), restores that state at start,
// refreshes the session and signs the user out again.
//
// Signing out clears the OAuth client's token and asks the provider to revoke it,
// so that a later refresh cannot bring the signed-out user back; a sign-in or a
// refresh whose user lookup was still running then fails instead of storing it.
// A sign-in that fails before its user becomes current gives the OAuth client
// back the token the session had: requests must not go out under an account
// other than the one signed in.

#include "libs/loginaccess/ILoginAccessController.h"
#include "libs/oauth/frame/IOAuthManager.h"
#include "libs/oauth/frame/OAuthenticator.h"
#include "libs/persistence/IDataStorage.h"
#include "libs/persistence/IFullDataStorage.h"
#include "libs/userbackend/IUserBackendServices.h"

#include <memory>
#include <optional>
#include <string>

namespace HLDN::LoginAccess {

class LoginAccessController : public ILoginAccessController,
                              public std::enable_shared_from_this<LoginAccessController> {
public:
    static constexpr const char* SaveKey = "LoginAccess.Save";

    struct Settings {
        // Whether signing out inside the development editor opens the session-destruction page.
        bool sessionDestructionOnEditor = false;
    };

    using UserService = HLDN::Backend::UserBackend::IUserService<HLDN::Backend::UserBackend::IUserInfo>;

    // `plainStorage`, when given, is the account services' plain key-value store in
    // which earlier installations kept the login state; LoadSession moves it out.
    LoginAccessController(std::shared_ptr<HLDN::Backend::OAuth::IOAuthManager> oAuthManager,
                          std::shared_ptr<UserService> userService,
                          std::shared_ptr<HLDN::Persistence::IFullDataStorage> dataStorage,
                          std::optional<Settings> settings = std::nullopt,
                          std::shared_ptr<HLDN::Persistence::IDataStorage> plainStorage = nullptr);

    LoginAccessUserCallback& OnCurrentUserChanged() override { return m_OnCurrentUserChanged; }
    UserPtr CurrentUser() const override { return currentUser; }
    // Stores the user and notifies; nothing is persisted.
    void SetCurrentUser(UserPtr user);
    bool LoggedIn() const override { return currentUser != nullptr; }
    bool LoggingIn() const override { return m_LoggingIn; }
    // True without a token, else the token's expiry.
    bool SessionExpired() const override;
    HLDN::Backend::OAuth::TokenPtr AuthorizationToken() const { return oAuthManager->CurrentToken(); }

    // Fails with the decoder's error for a stored state that cannot be read, and
    // changes nothing then; the caller logs it and deletes the key.
    void LoadSession() override;
    Platform::Async::Task<UserPtr> Login(Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<UserPtr> RefreshSession(Platform::Async::CancellationToken cancellationToken) override;
    // Neither argument is used.
    Platform::Async::Task<UserPtr> Logout(Platform::Async::CancellationToken cancellationToken,
                                          bool forceLogout) override;
    // Persists the state of (current token, user), then makes the user current and notifies.
    void SetUser(UserPtr userInfo);

private:
    void SetAuthenticator();
    void EndBrowserSession() const;
    // The stored text, after moving an earlier installation's plain value over.
    std::optional<std::string> StoredState();
    Platform::Async::Task<UserPtr> SignIn(Platform::Async::CancellationToken cancellationToken);
    Platform::Async::Task<UserPtr> Refresh(Platform::Async::CancellationToken cancellationToken);
    // Fails when a sign-out came after the count was taken.
    void ThrowIfSignedOutSince(int signOuts) const;

    LoginAccessUserCallback m_OnCurrentUserChanged;
    std::shared_ptr<HLDN::Backend::OAuth::IOAuthManager> oAuthManager;
    std::shared_ptr<UserService> userService;
    std::shared_ptr<HLDN::Persistence::IFullDataStorage> dataStorage;
    std::shared_ptr<HLDN::Persistence::IDataStorage> m_PlainStorage;
    Settings settings;
    UserPtr currentUser;
    std::shared_ptr<HLDN::Backend::OAuth::OAuthenticator> oAuthenticator;
    bool userServiceNeedsAuthenticatorDisposal = false;
    bool m_LoggingIn = false;
    // Sign-outs so far: a sign-in or refresh that one overtook stores no user.
    int m_SignOuts = 0;
};

class LoginAccessControllerExtensions {
public:
    // Signed in and the session's token not expired.
    static bool LoggedInAndSessionValid(const ILoginAccessController& controller);
    // Not signed in: fails with LoginException "No session to refresh"; a valid
    // session: the current user at once; otherwise the controller's refresh.
    static Platform::Async::Task<UserPtr> CheckOrRefreshSession(std::shared_ptr<ILoginAccessController> controller,
                                                                Platform::Async::CancellationToken cancellationToken);
};

} // namespace HLDN::LoginAccess

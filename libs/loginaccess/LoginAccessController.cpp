#include "libs/loginaccess/LoginAccessController.h"

#include "libs/loginaccess/LoginAccessException.h"
#include "libs/loginaccess/LoginAccessState.h"
#include "libs/oauth/frame/LoginException.h"
#include "libs/oauth/frame/OAuthManagerAsyncExtensions.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/os/BrowserUtils.h"
#include "platform/os/RuntimePlatform.h"

#include <exception>

namespace HLDN::LoginAccess {

using HLDN::Backend::OAuth::AndroidBrowserSettings;
using HLDN::Backend::OAuth::IOSBrowserSettings;
using HLDN::Backend::OAuth::OAuthManagerAsyncExtensions;
using HLDN::Backend::OAuth::TokenPtr;
using Platform::Async::CancellationToken;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using Platform::Os::RuntimePlatform;

LoginAccessController::LoginAccessController(std::shared_ptr<HLDN::Backend::OAuth::IOAuthManager> oAuthManager_,
                                             std::shared_ptr<UserService> userService_,
                                             std::shared_ptr<HLDN::Persistence::IFullDataStorage> dataStorage_,
                                             std::optional<Settings> settings_,
                                             std::shared_ptr<HLDN::Persistence::IDataStorage> plainStorage)
    : oAuthManager(std::move(oAuthManager_)), userService(std::move(userService_)),
      dataStorage(std::move(dataStorage_)), m_PlainStorage(std::move(plainStorage)),
      settings(settings_.value_or(Settings{}))
{
}

void LoginAccessController::SetCurrentUser(UserPtr user)
{
    currentUser = std::move(user);
    const UserPtr notified = currentUser;
    m_OnCurrentUserChanged.Invoke(notified);
}

bool LoginAccessController::SessionExpired() const
{
    const auto token = oAuthManager->CurrentToken();
    return !token || token->Expired();
}

void LoginAccessController::SetAuthenticator()
{
    if (userService->Authenticator()) {
        return;
    }
    oAuthenticator = std::make_shared<HLDN::Backend::OAuth::OAuthenticator>(oAuthManager);
    userServiceNeedsAuthenticatorDisposal = true;
    userService->SetAuthenticator(oAuthenticator);
}

std::optional<std::string> LoginAccessController::StoredState()
{
    if (dataStorage->HasKey(SaveKey)) {
        return dataStorage->GetString(SaveKey, "");
    }
    if (!m_PlainStorage || !m_PlainStorage->HasKey(SaveKey)) {
        return std::nullopt;
    }
    // An earlier installation kept the state in plain storage: move it. The plain
    // value goes only once the secure copy is written, so a failed write loses nothing.
    const std::string text = m_PlainStorage->GetString(SaveKey, "");
    try {
        dataStorage->SetString(SaveKey, text);
    } catch (const std::exception& e) {
        Platform::Core::LogWarning(std::string("The login state stays in plain storage until it can be moved: ") +
                                   e.what());
        return text;
    }
    m_PlainStorage->DeleteKey(SaveKey);
    return text;
}

void LoginAccessController::LoadSession()
{
    const std::optional<std::string> text = StoredState();
    if (!text) {
        return;
    }
    LoginAccessState state = LoginAccessState::FromText(*text);
    oAuthManager->SetCurrentToken(state.token);
    SetAuthenticator();
    SetCurrentUser(std::move(state.userInfo));
}

void LoginAccessController::SetUser(UserPtr userInfo)
{
    // Written first: a state that cannot be kept leaves user and store as they were.
    const std::string text = LoginAccessState{oAuthManager->CurrentToken(), userInfo}.ToText();
    dataStorage->SetString(SaveKey, text);
    SetCurrentUser(std::move(userInfo));
}

Task<UserPtr> LoginAccessController::Login(CancellationToken cancellationToken)
{
    if (m_LoggingIn) {
        // Not wrapped, and the running sign-in keeps its flag.
        throw LoginAccessException("An Authentication Attempt is already running !");
    }
    co_return co_await SignIn(std::move(cancellationToken));
}

Task<UserPtr> LoginAccessController::SignIn(CancellationToken cancellationToken)
{
    const auto self = shared_from_this();
    // Set until the sign-in's step ends, also when it is cancelled, so that no
    // second sign-in starts beside one still winding down.
    m_LoggingIn = true;
    std::exception_ptr failure;
    UserPtr user;
    const int signOuts = m_SignOuts;
    const TokenPtr sessionToken = oAuthManager->CurrentToken();
    TokenPtr received;
    try {
        received = co_await OAuthManagerAsyncExtensions::AuthenticateAsync(oAuthManager, cancellationToken);
        SetAuthenticator();
        user = co_await userService->GetUserInfo(cancellationToken);
        ThrowIfSignedOutSince(signOuts);
        SetUser(user);
    } catch (const OperationCanceledException&) {
        failure = std::current_exception();
    } catch (const std::exception&) {
        failure = std::make_exception_ptr(
            LoginAccessException("Something went wrong when logging in", std::current_exception()));
    }
    m_LoggingIn = false;
    if (failure) {
        // The client holds the token of a user who did not become current: the
        // session keeps its own (none once signed out meanwhile).
        const bool userBecameCurrent = user && currentUser == user;
        if (received && oAuthManager->CurrentToken() == received && !userBecameCurrent) {
            oAuthManager->SetCurrentToken(m_SignOuts == signOuts ? sessionToken : nullptr);
        }
        std::rethrow_exception(failure);
    }
    co_return user;
}

Task<UserPtr> LoginAccessController::RefreshSession(CancellationToken cancellationToken)
{
    co_return co_await Refresh(std::move(cancellationToken));
}

Task<UserPtr> LoginAccessController::Refresh(CancellationToken cancellationToken)
{
    const auto self = shared_from_this();
    std::exception_ptr failure;
    UserPtr user;
    const int signOuts = m_SignOuts;
    try {
        co_await OAuthManagerAsyncExtensions::RefreshTokenAsync(oAuthManager, cancellationToken);
        SetAuthenticator();
        user = co_await userService->GetUserInfo(cancellationToken);
        ThrowIfSignedOutSince(signOuts);
        SetUser(user);
    } catch (const OperationCanceledException&) {
        failure = std::current_exception();
    } catch (const std::exception&) {
        failure = std::make_exception_ptr(
            LoginAccessException("Something went wrong when refreshing", std::current_exception()));
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    co_return user;
}

void LoginAccessController::ThrowIfSignedOutSince(int signOuts) const
{
    // The answer of a lookup that a sign-out overtook must not bring the user back.
    if (m_SignOuts != signOuts) {
        throw LoginAccessException("Signed out before the user record arrived");
    }
}

Task<UserPtr> LoginAccessController::Logout(CancellationToken cancellationToken, bool forceLogout)
{
    (void)cancellationToken;
    (void)forceLogout;
    if (!currentUser) {
        throw LoginAccessException("No user to sign out");
    }
    const UserPtr former = currentUser;
    ++m_SignOuts;

    // Only the authenticator installed here goes; one the composition set stays.
    const auto installed = std::exchange(oAuthenticator, nullptr);
    if (userServiceNeedsAuthenticatorDisposal) {
        userServiceNeedsAuthenticatorDisposal = false;
        if (userService->Authenticator() == installed) {
            userService->SetAuthenticator(nullptr);
        }
    }
    dataStorage->DeleteKey(SaveKey);

    // The token is ended on the provider too; revocation reports through the
    // client's events and nothing waits for it.
    if (oAuthManager->CurrentToken()) {
        try {
            oAuthManager->RevokeToken();
        } catch (const std::exception& e) {
            Platform::Core::LogWarning(std::string("The signed-out token could not be revoked: ") + e.what());
        }
        oAuthManager->SetCurrentToken(nullptr);
    }

    SetCurrentUser(nullptr);
    try {
        EndBrowserSession();
    } catch (const std::exception& e) {
        // Signed out already: a browser that cannot show the page does not undo that.
        Platform::Core::LogWarning(std::string("The browser session could not be ended: ") + e.what());
    }
    co_return former;
}

void LoginAccessController::EndBrowserSession() const
{
    const auto oauth = oAuthManager->Settings();
    const std::string& endpoint = oauth.sessionDestructionEndpoint;
    const auto browser = Platform::Os::BrowserUtils::PlatformBrowser();
    const RuntimePlatform platform = Platform::Os::Runtime::platform();
    switch (platform) {
    case RuntimePlatform::OSXEditor:
    case RuntimePlatform::WindowsEditor:
    case RuntimePlatform::LinuxEditor:
        if (settings.sessionDestructionOnEditor && !endpoint.empty()) {
            browser->OpenURL(endpoint, true, false);
        }
        return;
    case RuntimePlatform::Android:
        if (oauth.androidBrowserSettings == AndroidBrowserSettings::Fullscreen) {
            browser->ClearBrowsingData();
        }
        return;
    case RuntimePlatform::IPhonePlayer:
        if (oauth.iOSBrowserSettings == IOSBrowserSettings::Fullscreen) {
            browser->ClearBrowsingData();
        }
        return;
    case RuntimePlatform::WindowsPlayer:
    case RuntimePlatform::OSXPlayer:
    case RuntimePlatform::LinuxPlayer:
        if (Platform::Core::Application::IsEditor()) {
            // A developer session on this build stands in for the editor.
            if (settings.sessionDestructionOnEditor && !endpoint.empty()) {
                browser->OpenURL(endpoint, true, false);
            }
        } else if (!endpoint.empty()) {
            browser->OpenURL(endpoint, true, false);
        }
        return;
    case RuntimePlatform::WSAPlayer:
        return;
    }
}

bool LoginAccessControllerExtensions::LoggedInAndSessionValid(const ILoginAccessController& controller)
{
    return controller.LoggedIn() && !controller.SessionExpired();
}

Task<UserPtr> LoginAccessControllerExtensions::CheckOrRefreshSession(std::shared_ptr<ILoginAccessController> controller,
                                                                     CancellationToken cancellationToken)
{
    if (!controller->LoggedIn()) {
        return []() -> Task<UserPtr> {
            throw HLDN::Backend::OAuth::LoginException("No session to refresh");
            co_return nullptr;
        }();
    }
    if (LoggedInAndSessionValid(*controller)) {
        return Platform::Async::FromResult(controller->CurrentUser());
    }
    return controller->RefreshSession(std::move(cancellationToken));
}

} // namespace HLDN::LoginAccess

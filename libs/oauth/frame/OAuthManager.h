#pragma once
// The per-frame sign-in client: an engine component whose sign-in runs as a
// routine that looks once a frame for the code (or the refusal) its
// DeepLinkListener, or a loopback listener through OnAuthorizationCode and
// OnAuthorizationError, took from the redirect.
// Token requests, refreshes and revocations run as routines of their own and
// report through the events; nothing is retried. A refresh token is spent by its
// first use (the provider revokes the grant when it comes again), so a refresh
// asked for while one of the same token runs sends nothing and takes that one's
// answer. A sign-in page that cannot be opened fails the sign-in at once. The
// token is held in memory only. Secrets (the client secret, codes, tokens) are
// never logged.

#include "libs/oauth/DeepLinkListener.h"
#include "libs/oauth/frame/IOAuthManager.h"
#include "platform/engine/Component.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <string>

namespace HLDN::Backend::OAuth {

class OAuthManager : public Platform::Engine::Component, public IOAuthManager {
public:
    using Headers = std::map<std::string, std::string>;

    // The listener of the same object; the routine subscribes to it on its first sign-in.
    std::shared_ptr<Quillet::OAuth::DeepLinkListener> deepLinkListener;

    void OnDestroy() override;

    OAuthSettings Settings() const override { return settings; }
    void SetSettings(OAuthSettings value) { settings = std::move(value); }
    void OverrideSettings(OAuthSettings value) { settings = std::move(value); }
    TokenPtr CurrentToken() const override { return authorizationToken; }
    void SetCurrentToken(TokenPtr token) override { authorizationToken = std::move(token); }
    Headers& AdditionalHeadersParameters() { return additionalHeadersParameters; }

    AuthorizationTokenEvent& AuthorizationTokenReady() override { return m_AuthorizationTokenReady; }
    AuthenticationEvent& AuthenticationCancelled() override { return m_AuthenticationCancelled; }
    AuthorizationErrorEvent& AuthorizationError() override { return m_AuthorizationError; }
    RevokeTokenEvent& TokenRevokeComplete() { return m_TokenRevokeComplete; }
    RevokeTokenErrorEvent& TokenRevokeError() { return m_TokenRevokeError; }

    void Authenticate() override;
    void CancelAuthentication() override;
    void RestartAuthentication();
    void RefreshToken() override;
    void RevokeToken() override;

    // A redirect's code and state, stored for the routine's next look; safe to
    // call from a loopback listener's thread. Ignored while no sign-in waits.
    void OnAuthorizationCode(const std::string& code, const std::string& state);
    // A redirect that carries an error in place of a code, as OnAuthorizationCode:
    // the waiting sign-in fails with it once its state is checked.
    void OnAuthorizationError(const std::string& error, const std::string& state);
    bool IsAuthenticating() const { return m_Routine != nullptr; }

private:
    Platform::Engine::Routine AuthenticateRoutine();
    void Dismiss();

    AuthorizationTokenEvent m_AuthorizationTokenReady;
    AuthenticationEvent m_AuthenticationCancelled;
    AuthorizationErrorEvent m_AuthorizationError;
    RevokeTokenEvent m_TokenRevokeComplete;
    RevokeTokenErrorEvent m_TokenRevokeError;

    OAuthSettings settings;
    TokenPtr authorizationToken;
    Headers additionalHeadersParameters;
    struct Redirect {
        std::string code;
        std::string error;
        std::string state;
    };
    // Taken from the main thread and, on desktop, from the listener's thread.
    std::optional<Redirect> TakeRedirect();
    void Receive(Redirect redirect);
    std::shared_ptr<Platform::Engine::Coroutine> m_Routine;
    // The token record whose refresh is under way, and which refresh that is.
    TokenPtr m_Refreshing;
    int m_Refreshes = 0;
    std::mutex m_CodeLock;
    bool m_Waiting = false;
    std::optional<Redirect> m_Redirect;
    Platform::Core::EventToken m_ListenerToken = 0;
    Platform::Core::EventToken m_ErrorListenerToken = 0;
};

} // namespace HLDN::Backend::OAuth

/*
 * Drives the sign-in as a coroutine: it opens the authorization page, waits frame by frame for the
 * redirect, checks the state and starts the token request. Redirects may come from another thread,
 * so they pass through one slot guarded by m_CodeLock and are accepted only while m_Waiting is
 * set. A non-null m_Routine means that a sign-in is under way; it is cleared before the outcome is
 * announced. The token, refresh and revoke requests run as coroutines of their own, and their
 * answers are passed on as this manager's events.
 */
#include "libs/oauth/frame/OAuthManager.h"

#include "libs/oauth/frame/LoginException.h"
#include "platform/core/Log.h"
#include "platform/os/BrowserUtils.h"

#include <exception>

namespace HLDN::Backend::OAuth {

using Platform::Engine::Routine;

namespace {

// Keeps the authentication alive while its request runs.
Routine Keep(std::shared_ptr<OAuthAuthentication> authentication, Routine request)
{
    // The pointer sits in the coroutine's frame, so the object behind the running request outlives
    // the function that started it.
    co_yield std::move(request);
    authentication.reset();
}

} // namespace

void OAuthManager::OnDestroy()
{
    if (deepLinkListener && m_ListenerToken != 0) {
        // Exchanging the tokens for 0 makes a second call harmless, and the listener no longer
        // calls into a destroyed manager.
        deepLinkListener->AuthorizationCodeReceived.Remove(std::exchange(m_ListenerToken, 0));
        deepLinkListener->AuthorizationErrorReceived.Remove(std::exchange(m_ErrorListenerToken, 0));
    }
}

void OAuthManager::Authenticate()
{
    if (m_Routine) {
        return;
    }
    auto routine = StartCoroutine(AuthenticateRoutine());
    // The routine can be over already, for example when the page could not be opened. Storing it
    // then would make later calls return at the check above, and could overwrite a sign-in that an
    // error listener has just started.
    if (!routine || !routine->IsRunning()) {
        return;
    }
    m_Routine = routine;
    // However it ends (also by an error in a step), a new sign-in may start.
    routine->OnEnded([this, ended = std::weak_ptr<Platform::Engine::Coroutine>(routine)] {
        // Clears the field only if it still names this routine, since a newer sign-in may have
        // taken its place. The weak pointer keeps the coroutine from owning itself through its own
        // callback.
        if (m_Routine == ended.lock()) {
            m_Routine = nullptr;
        }
    });
}

void OAuthManager::RestartAuthentication()
{
    CancelAuthentication();
    Authenticate();
}

void OAuthManager::OnAuthorizationCode(const std::string& code, const std::string& state)
{
    Receive(Redirect{code, {}, state});
}

void OAuthManager::OnAuthorizationError(const std::string& error, const std::string& state)
{
    Receive(Redirect{{}, error, state});
}

// Can run on the HTTP listener's thread, so it does no more than fill the slot. A redirect that
// comes while nobody waits is dropped; of two that come before the next poll, the later one stays.
void OAuthManager::Receive(Redirect redirect)
{
    std::lock_guard<std::mutex> guard(m_CodeLock);
    if (m_Waiting) {
        m_Redirect = std::move(redirect);
    }
}

std::optional<OAuthManager::Redirect> OAuthManager::TakeRedirect()
{
    std::lock_guard<std::mutex> guard(m_CodeLock);
    auto redirect = std::exchange(m_Redirect, std::nullopt);
    // Done under the same lock as the take: once a redirect is handed out the slot is closed, and
    // a repeated one is ignored. With an empty slot the wait stays open.
    m_Waiting = !redirect;
    return redirect;
}

void OAuthManager::Dismiss()
{
    Platform::Os::BrowserUtils::PlatformBrowser()->Dismiss();
}

Routine OAuthManager::AuthenticateRoutine()
{
    // The settings are described without the client secret.
    Platform::Core::Log(std::string("Starting OAuth process: listener ") +
                        (deepLinkListener ? deepLinkListener->name() : std::string("null")) +
                        ", settings: " + settings.clientId + " " + settings.authorizationEndpoint +
                        ", params: " + std::to_string(additionalHeadersParameters.size()));
    if (!deepLinkListener) {
        Platform::Core::Log("DeepLink null");
    }
    Platform::Core::Log("authentication 0");
    auto authentication = std::make_shared<OAuthAuthentication>(settings, additionalHeadersParameters);
    Platform::Core::Log("authentication 1");
    {
        // The slot is emptied and opened before the page is requested, so a leftover redirect
        // cannot count for this sign-in and a quick one is not lost.
        std::lock_guard<std::mutex> guard(m_CodeLock);
        m_Redirect.reset();
        m_Waiting = true;
    }
    Platform::Core::Log("authentication 2");
    // Subscribed once and kept for later sign-ins; adding the handlers each time would deliver a
    // redirect several times.
    if (deepLinkListener && m_ListenerToken == 0) {
        m_ListenerToken = deepLinkListener->AuthorizationCodeReceived.Add(
            [this](const Quillet::OAuth::AuthorizationCodeEvent& e) { OnAuthorizationCode(e.code, e.state); });
        m_ErrorListenerToken = deepLinkListener->AuthorizationErrorReceived.Add(
            [this](const Quillet::OAuth::AuthorizationErrorEvent& e) { OnAuthorizationError(e.error, e.state); });
    }
    Platform::Core::Log("authentication 3");
    std::optional<std::string> notOpened;
    try {
        if (settings.disablePKCE) {
            authentication->SendAuthorizationRequestWithoutPKCE(settings.redirectUri, settings.clientId,
                                                                settings.authorizationEndpoint, settings.scope,
                                                                settings.AdditionalAuthorizationParameters());
        } else {
            authentication->SendAuthorizationRequest(settings.redirectUri, settings.clientId,
                                                     settings.authorizationEndpoint, settings.scope,
                                                     settings.AdditionalAuthorizationParameters());
        }
    } catch (const std::exception& e) {
        // The message is copied out so that the listeners are called after the exception handler
        // has ended.
        notOpened = e.what();
    }
    if (notOpened) {
        // Nobody sees the page, so no redirect will come: the sign-in fails now instead of waiting for ever.
        {
            std::lock_guard<std::mutex> guard(m_CodeLock);
            m_Waiting = false;
        }
        m_Routine = nullptr;
        m_AuthorizationError.Invoke("The sign-in page could not be opened: " + *notOpened);
        co_return;
    }
    Platform::Core::Log("authentication 4");
    std::optional<Redirect> received;
    while (!(received = TakeRedirect())) {
        // Gives control back until the next step, so the main thread is not blocked while the user
        // signs in.
        co_yield nullptr;
    }
    Platform::Core::Log("authentication 7");
    const std::string code = received->code;
    // Checked before the error is looked at: a redirect with a foreign state is reported as a
    // failed check, whatever error text it carries.
    const bool stateMatches = authentication->VerifyAndResetState(received->state);
    if (!stateMatches || !received->error.empty()) {
        m_Routine = nullptr; // idle before its listeners hear of it: they may sign in again at once
        m_AuthorizationError.Invoke(!stateMatches
                                        ? "failed authentication status check"
                                        : "The authorization server answered with the error " + received->error);
        Dismiss();
        co_return;
    }
    authentication->AccountTokenReceived.Add([this](const TokenPtr& token) {
        // Stored before the event, so a listener that asks for the current token gets the new one.
        authorizationToken = token;
        m_AuthorizationTokenReady.Invoke(token);
    });
    authentication->AccountTokenError.Add([this](const std::string& error) { m_AuthorizationError.Invoke(error); });
    // The exchange is a separate coroutine. Once m_Routine is cleared below, CancelAuthentication
    // finds no sign-in and leaves this request running.
    StartCoroutine(Keep(authentication, authentication->DoTokenRequest(code, settings.redirectUri, settings.clientId,
                                                                       settings.clientSecret, settings.tokenEndpoint)));
    m_Routine = nullptr;
    Dismiss();
}

void OAuthManager::CancelAuthentication()
{
    Platform::Core::Log("Cancelling OAuth process");
    // With no sign-in under way nothing is announced and no page is dismissed.
    if (!m_Routine) {
        return;
    }
    // The field is emptied before the stop, so a callback run by the stop already finds the
    // manager idle. Closing the slot afterwards makes a late redirect fall away.
    StopCoroutine(std::exchange(m_Routine, nullptr));
    {
        std::lock_guard<std::mutex> guard(m_CodeLock);
        m_Redirect.reset();
        m_Waiting = false;
    }
    m_AuthenticationCancelled.Invoke();
    Dismiss();
}

void OAuthManager::RefreshToken()
{
    Platform::Core::Log("Refreshing OAuth token");
    if (!authorizationToken) {
        throw LoginException("Refresh token can only be done if a valid access token has already been received.");
    }
    if (authorizationToken->RefreshToken().empty()) {
        throw LoginException("Refresh token is null or not granted");
    }
    if (m_Refreshing == authorizationToken) {
        // Its refresh token went with that request: a second use would make the provider revoke the grant.
        Platform::Core::Log("A refresh of this token is under way: its answer is awaited");
        return;
    }
    auto authentication = std::make_shared<OAuthAuthentication>(settings, additionalHeadersParameters);
    const TokenPtr current = authorizationToken;
    // Numbers the refreshes so that an old one cannot clear the mark of a newer one. If a listener
    // starts refresh 2 while the answer to refresh 1 is being delivered, the end of routine 1
    // calls answered with 1, finds 2 and leaves m_Refreshing alone.
    const int refresh = ++m_Refreshes;
    m_Refreshing = current;
    const auto answered = [this, refresh] {
        if (m_Refreshes == refresh) {
            m_Refreshing = nullptr;
        }
    };
    authentication->AccountTokenReceived.Add([this, current, answered](const TokenPtr& token) {
        // Comes first, so a listener told of the result below can ask for another refresh at once.
        answered();
        // A sign-out or a new sign-in while the request ran has changed the token:
        // the answer must not bring the old one back (nor refresh it behind the caller).
        if (authorizationToken != current) {
            Platform::Core::Log("The refreshed token is dropped: the token changed while it was refreshed");
            m_AuthorizationError.Invoke("The token changed while it was refreshed");
            return;
        }
        // The existing object is updated and announced, not replaced, so whoever holds this
        // pointer sees the refreshed token.
        current->Refresh(*token);
        m_AuthorizationTokenReady.Invoke(current);
    });
    authentication->AccountTokenError.Add([this, answered](const std::string& error) {
        answered();
        m_AuthorizationError.Invoke(error);
    });
    const auto routine =
        StartCoroutine(Keep(authentication, authentication->DoRefreshRequest(settings.clientId, settings.clientSecret,
                                                                             settings.tokenEndpoint, current)));
    // A refresh stopped before its answer, or never started, holds up no later one.
    if (routine) {
        // After a normal answer this runs answered a second time, which changes nothing.
        routine->OnEnded(answered);
    } else {
        answered();
    }
}

// Reports through its own pair of events, not through AuthorizationError, and leaves
// authorizationToken in place.
void OAuthManager::RevokeToken()
{
    auto authentication = std::make_shared<OAuthAuthentication>(settings, additionalHeadersParameters);
    authentication->RevokeTokenComplete.Add([this] { m_TokenRevokeComplete.Invoke(); });
    authentication->RevokeTokenError.Add([this](const std::string& error) { m_TokenRevokeError.Invoke(error); });
    StartCoroutine(
        Keep(authentication, authentication->DoRevokeToken(settings.revokeTokenEndpoint, authorizationToken)));
}

} // namespace HLDN::Backend::OAuth

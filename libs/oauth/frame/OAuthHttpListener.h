#pragma once
// The desktop form of the redirect: an HTTP listener on the loopback address of
// the redirect URI. It takes requests on a worker thread until one reaches the
// redirect's path with a code or an error (any other path is answered 404 and
// the wait goes on), answers it with the redirect page and stops; an empty code
// is logged at the next call from the main thread. The events are
// raised on the server's thread: subscribe before GetAuthCodeAsync, and move
// what they carry to the main thread (OAuthManager::OnAuthorizationCode does).
// A port of 0 in the redirect URI lets the system choose; RedirectUri then
// names the bound port, as the authorization request must.

#include "platform/core/Event.h"
#include "platform/net/LoopbackHttpServer.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace HLDN::Backend::OAuth {

class OAuthHttpListener {
public:
    // (code, state)
    Platform::Core::Event<const std::string&, const std::string&> AuthCodeReceived;
    // (error, state): the sign-in was refused or aborted; no code will come.
    Platform::Core::Event<const std::string&, const std::string&> AuthErrorReceived;

    OAuthHttpListener() = default;
    ~OAuthHttpListener();
    OAuthHttpListener(const OAuthHttpListener&) = delete;
    OAuthHttpListener& operator=(const OAuthHttpListener&) = delete;

    // Throws Mirabon::Net::Http::InvalidOperationException "OAuthHttpListener
    // already Initialized" or "Unsupported Operating System", and
    // std::invalid_argument for an address that is not http on a loopback host.
    void Initialize(const std::string& redirectUri, const std::string& htmlPage);
    // The prefix as registered: the bound port, ending with "/".
    std::string RedirectUri() const;
    // Throws LoginException "Authentication has already been started !" while one
    // waits; a spent server (its redirect answered) needs a new Initialize.
    void GetAuthCodeAsync();
    bool ListeningThreadIsWorking() const;
    void Destroy();
    void Dispose();

private:
    // A server that answered its redirect is spent.
    void DropFinishedServer();
    // The log is the main thread's: what the server's thread has to say waits
    // for the next call from there.
    void FlushLog() const;

    std::unique_ptr<Platform::Net::LoopbackHttpServer> http;
    std::thread listeningThread;
    std::shared_ptr<std::atomic<bool>> listeningThreadAlive;
    std::string redirectHtmlPageContent;
    std::string prefix;
    std::string path;
    std::shared_ptr<std::atomic<bool>> emptyCodeReceived = std::make_shared<std::atomic<bool>>(false);
};

} // namespace HLDN::Backend::OAuth

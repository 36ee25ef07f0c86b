/*
 * Serves the OAuth redirect on a loopback port. Initialize checks the address and binds the
 * server, GetAuthCodeAsync runs it on a worker thread, and the request handler turns the redirect
 * into a code or error event on that thread. The worker shares two atomic flags with the owner:
 * one tells whether it still serves, the other that an empty code waits to be logged. A server is
 * good for one redirect, after which the next Initialize or GetAuthCodeAsync discards it.
 */
#include "libs/oauth/frame/OAuthHttpListener.h"

#include "libs/net/WebRequestBuilder.h"
#include "libs/oauth/frame/LoginException.h"
#include "platform/core/Log.h"
#include "platform/net/LoopbackHttpServer.h"

#include <atomic>
#include <charconv>
#include <regex>
#include <stdexcept>

namespace HLDN::Backend::OAuth {

using Mirabon::Net::Http::InvalidOperationException;
using Platform::Net::LoopbackHttpServer;

OAuthHttpListener::~OAuthHttpListener()
{
    Destroy();
}

void OAuthHttpListener::DropFinishedServer()
{
    FlushLog();
    // The flag drops after Serve has returned, so this join is short and a server still waiting is
    // left alone. The join comes before the reset because the thread holds a plain pointer to the
    // server.
    if (http && listeningThread.joinable() && !*listeningThreadAlive) {
        listeningThread.join();
        http.reset();
    }
}

void OAuthHttpListener::Initialize(const std::string& redirectUri, const std::string& htmlPage)
{
    DropFinishedServer();
    if (http) {
        throw InvalidOperationException("OAuthHttpListener already Initialized");
    }
    if (!LoopbackHttpServer::Supported()) {
        throw InvalidOperationException("Unsupported Operating System");
    }
    static const std::regex loopback(R"(^http://(127\.0\.0\.1|localhost)(:([0-9]{1,5}))?(/[^?#]*)?$)");
    std::smatch match;
    if (!std::regex_match(redirectUri, match, loopback)) {
        throw std::invalid_argument("The redirect address must be http on 127.0.0.1 or localhost");
    }
    // Stays 0 when the address names no port, which leaves the choice to the system.
    int port = 0;
    if (match[3].matched) {
        const std::string digits = match[3].str();
        std::from_chars(digits.data(), digits.data() + digits.size(), port);
    }
    redirectHtmlPageContent = htmlPage;
    path = match[4].matched ? match[4].str() : "/";
    if (path.back() != '/') {
        path += "/";
    }
    // The handler runs on the server's thread, so it gets its own copies of the page and the path.
    const std::string page = redirectHtmlPageContent;
    const std::string expected = path;
    auto self = this;
    http = std::make_unique<LoopbackHttpServer>(port, [self, page, expected](const LoopbackHttpServer::Request& r) {
        LoopbackHttpServer::Response response;
        const auto get = [&](const char* name) {
            const auto it = r.query.find(name);
            return it == r.query.end() ? std::string() : it->second;
        };
        // The stored path ends with a slash; a request for "/cb" is accepted for "/cb/" as well.
        if (r.path != expected && r.path + "/" != expected) {
            response.status = 404;
            response.body = "Not Found";
            response.contentType = "text/plain";
            return response;
        }
        const std::string code = get("code");
        const std::string error = get("error");
        const std::string state = get("state");
        // A code wins when both are present. With neither, the code event is raised with an empty
        // code, so the waiting side still hears of the redirect.
        if (!error.empty() && code.empty()) {
            self->AuthErrorReceived.Invoke(error, state);
        } else {
            self->AuthCodeReceived.Invoke(code, state);
        }
        if (code.empty() && error.empty()) {
            *self->emptyCodeReceived = true;
        }
        response.body = page;
        response.last = true;
        return response;
    });
    prefix = "http://127.0.0.1:" + std::to_string(http->Port()) + path;
    Platform::Core::Log("Initializing with " + prefix);
}

std::string OAuthHttpListener::RedirectUri() const
{
    return prefix;
}

void OAuthHttpListener::GetAuthCodeAsync()
{
    if (ListeningThreadIsWorking()) {
        throw LoginException("Authentication has already been started !");
    }
    DropFinishedServer();
    if (!http) {
        throw InvalidOperationException("OAuthHttpListener is not Initialized");
    }
    if (listeningThread.joinable()) {
        listeningThread.join();
    }
    // Set to true before the thread starts, so a call right after this one already sees the
    // listener as working.
    auto alive = std::make_shared<std::atomic<bool>>(true);
    listeningThreadAlive = alive;
    listeningThread = std::thread([server = http.get(), alive] {
        server->Serve();
        *alive = false;
    });
}

void OAuthHttpListener::FlushLog() const
{
    // The exchange clears the flag as it reads it, so one empty code is logged once.
    if (emptyCodeReceived->exchange(false)) {
        Platform::Core::LogError("Received authorization code was empty");
    }
}

bool OAuthHttpListener::ListeningThreadIsWorking() const
{
    FlushLog();
    return listeningThread.joinable() && listeningThreadAlive && *listeningThreadAlive;
}

void OAuthHttpListener::Destroy()
{
    FlushLog();
    if (listeningThread.joinable()) {
        Platform::Core::Log("Destroying thread");
        if (http) {
            // Without the stop, the join would wait until a redirect arrived.
            http->Stop();
        }
        listeningThread.join();
    }
    if (http) {
        Platform::Core::Log("Stopping HttpListener");
        http->Stop();
        Platform::Core::Log("Closing HttpListener");
        http.reset();
    }
    Platform::Core::Log("oauthHttpListener destroyed");
}

// The quiet counterpart of Destroy: the same stop, join and release, with no log lines.
void OAuthHttpListener::Dispose()
{
    if (http) {
        http->Stop();
        if (listeningThread.joinable()) {
            listeningThread.join();
        }
        http.reset();
    }
}

} // namespace HLDN::Backend::OAuth

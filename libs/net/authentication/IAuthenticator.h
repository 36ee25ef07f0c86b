#pragma once
// A source of authorisation headers for outgoing HTTP requests, and the clients
// that accept one. The sign-in layer implements the source; the host layers hand
// it to every authenticable client.

#include <map>
#include <memory>
#include <string>

namespace HLDN::Backend::Authenticator {

class IAuthenticator {
public:
    virtual ~IAuthenticator() = default;
    // Whether a signed-in access token is at hand.
    virtual bool CanAuthenticate() const = 0;
    // Adds "Authorization": "Bearer " + the access token to the headers.
    virtual void AuthenticateRequestHeaders(std::map<std::string, std::string>& headers) = 0;
};

class IAuthenticable {
public:
    virtual ~IAuthenticable() = default;
    virtual std::shared_ptr<IAuthenticator> Authenticator() const = 0;
    virtual void SetAuthenticator(std::shared_ptr<IAuthenticator> authenticator) = 0;
};

} // namespace HLDN::Backend::Authenticator

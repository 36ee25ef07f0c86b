#pragma once
// The request frame of the user backend's clients: the base address joined with
// path segments, the authenticator's headers, a time-out, transport failures
// mapped to the backend's two failure types and the answer read as JSON.

#include "libs/net/authentication/IAuthenticator.h"
#include "libs/persistence/ISerializor.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/net/HttpRequest.h"

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace HLDN::Backend {

class BackendService : public virtual HLDN::Backend::Authenticator::IAuthenticable {
public:
    using Request = std::shared_ptr<Platform::Net::HttpRequest>;
    using Serializer = std::shared_ptr<HLDN::Persistence::ISerializor<std::string>>;

    BackendService(std::string endPoint, Serializer serializer, int timeout);

    const std::string& EndPoint() const { return m_EndPoint; }
    int timeout;

    std::shared_ptr<HLDN::Backend::Authenticator::IAuthenticator> Authenticator() const override
    {
        return m_Authenticator;
    }
    void SetAuthenticator(std::shared_ptr<HLDN::Backend::Authenticator::IAuthenticator> authenticator) override
    {
        m_Authenticator = std::move(authenticator);
    }

    virtual std::map<std::string, std::string> AuthorizationHeaders();
    // The base address and each part, joined with "/". Each part is one path
    // segment: it is percent-encoded, so that an argument such as "../users/me"
    // or "a?b" cannot change the route.
    std::string BuildEndpoint(const std::vector<std::string>& parts) const;
    virtual Request BuildRequest(const std::string& url, const std::string& method);
    // Ends when the answer is in; a transport failure is thrown as ParseBackendException maps it.
    virtual Platform::Async::Task<> SendRequest(Request request, Platform::Async::CancellationToken cancellationToken);
    static std::exception_ptr ParseBackendException(const Platform::Net::HttpRequest& request);

    // One segment's percent-encoded form: all but letters, digits and "-._~", and
    // the dots too of a segment made of dots only.
    static std::string EscapeSegment(const std::string& segment);

protected:
    template <class T>
    std::shared_ptr<T> Deserialize(const std::string& raw)
    {
        return serializer->template Deserialize<T>(raw);
    }
    // Steps of every operation: authentication check, request, JSON body for POST and PUT, send.
    Platform::Async::Task<std::string> Call(std::vector<std::string> segments, std::string method,
                                            std::optional<std::string> body,
                                            Platform::Async::CancellationToken cancellationToken);
    // A JSON object with one text member, written by the JSON writer.
    static std::string SingleMemberBody(const std::string& name, const std::string& value);

    Serializer serializer;

private:
    std::string m_EndPoint;
    std::shared_ptr<HLDN::Backend::Authenticator::IAuthenticator> m_Authenticator;
};

} // namespace HLDN::Backend

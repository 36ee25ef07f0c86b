/*
 * Carries out one backend request from path segments to answer text. Call checks the
 * authenticator, builds the address and the signed request, attaches an optional JSON body and
 * awaits SendRequest, which throws unless the answer is a 2xx. BuildRequest relies on that first
 * check, since the headers come straight from the authenticator.
 */
#include "libs/userbackend/BackendService.h"

#include "libs/userbackend/AuthenticatorUtility.h"
#include "libs/userbackend/BackendException.h"
#include "platform/io/serialization/SerialText.h"
#include "platform/net/HttpClient.h"
#include "platform/os/Browser.h"

namespace HLDN::Backend {

using Platform::Net::HttpResult;

BackendService::BackendService(std::string endPoint, Serializer serializer_, int timeout_)
    : timeout(timeout_), serializer(std::move(serializer_)), m_EndPoint(std::move(endPoint))
{
}

std::map<std::string, std::string> BackendService::AuthorizationHeaders()
{
    // Precondition: an authenticator is set. Call ensures it; code that calls BuildRequest
    // directly must do so itself.
    std::map<std::string, std::string> headers;
    m_Authenticator->AuthenticateRequestHeaders(headers);
    return headers;
}

std::string BackendService::EscapeSegment(const std::string& segment)
{
    // "." and ".." would be taken as steps in the path.
    if (!segment.empty() && segment.find_first_not_of('.') == std::string::npos) {
        // ".." gives "%2E%2E", while "a.b" holds other characters and takes the ordinary encoding
        // below.
        std::string dots;
        for (std::size_t i = 0; i < segment.size(); ++i) {
            dots += "%2E";
        }
        return dots;
    }
    return Platform::Os::Browser::EscapeDataString(segment);
}

std::string BackendService::BuildEndpoint(const std::vector<std::string>& parts) const
{
    // The base is used as it stands, so one ending in "/" would give a double slash. Base B with
    // {"groups", "a/b"} gives B/groups/a%2Fb; no parts gives B.
    std::string url = m_EndPoint;
    for (const auto& part : parts) {
        url += '/';
        url += EscapeSegment(part);
    }
    return url;
}

BackendService::Request BackendService::BuildRequest(const std::string& url, const std::string& method)
{
    auto request = std::make_shared<Platform::Net::HttpRequest>(method, url);
    for (const auto& [name, value] : AuthorizationHeaders()) {
        request->SetRequestHeader(name, value);
    }
    request->timeout = timeout;
    return request;
}

Platform::Async::Task<> BackendService::SendRequest(Request request,
                                                    Platform::Async::CancellationToken cancellationToken)
{
    co_await Platform::Net::HttpClient::Send(request, nullptr, std::move(cancellationToken));
    if (request->result != HttpResult::Success) {
        std::rethrow_exception(ParseBackendException(*request));
    }
    // Read as the backend's answer, a redirect page would be stored (taken for a
    // profile's cloud token).
    if (!request->AnsweredWith2xx()) {
        // A 302 that arrives as Success becomes a BackendException with StatusCode 302 and the
        // text "Unexpected status 302".
        throw BackendException(static_cast<Mirabon::Net::Http::HttpStatusCode>(request->responseCode),
                               "Unexpected status " + std::to_string(request->responseCode),
                               std::make_exception_ptr(Platform::Net::WebRequestException(*request)));
    }
}

std::exception_ptr BackendService::ParseBackendException(const Platform::Net::HttpRequest& request)
{
    // The transport's own exception is kept as InnerException, so callers can still reach the
    // request's details. For results outside the three cases it is returned bare, and a handler
    // for BackendExceptionBase alone won't catch it.
    const auto cause = std::make_exception_ptr(Platform::Net::WebRequestException(request));
    switch (request.result) {
    case HttpResult::ConnectionError:
        // This type has no status code, as a failed connection brought no answer to take one from.
        return std::make_exception_ptr(BackendNetworkException("Network Error: " + request.error, cause));
    case HttpResult::ProtocolError:
    case HttpResult::DataProcessingError:
        return std::make_exception_ptr(BackendException(
            static_cast<Mirabon::Net::Http::HttpStatusCode>(request.responseCode), request.error, cause));
    default:
        return cause;
    }
}

std::string BackendService::SingleMemberBody(const std::string& name, const std::string& value)
{
    auto body = Platform::Io::SerialValue::MakeObject();
    body.Add(name, Platform::Io::SerialValue::String(value));
    return Platform::Io::SerialText::ToJson(body);
}

// The arguments are taken by value because the coroutine must own them across its suspension;
// references to a caller's temporaries could dangle.
Platform::Async::Task<std::string> BackendService::Call(std::vector<std::string> segments, std::string method,
                                                        std::optional<std::string> body,
                                                        Platform::Async::CancellationToken cancellationToken)
{
    HLDN::Backend::Authenticator::AuthenticatorUtility::AssertAuthenticationReady(*this);
    auto request = BuildRequest(BuildEndpoint(segments), method);
    request->bufferResponse = true;
    // Presence decides, not length: an empty string still sets an upload body and its content
    // type, while nullopt sets neither.
    if (body) {
        request->SetUploadBody(std::vector<std::uint8_t>(body->begin(), body->end()), "application/json");
    }
    co_await SendRequest(request, std::move(cancellationToken));
    co_return request->DownloadedText();
}

} // namespace HLDN::Backend

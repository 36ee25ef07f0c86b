/*
 * Fills in one shared request object in steps and later guards the reading of its answer.
 * BuildRequest makes the object; the other two steps change it in place and hand the same pointer
 * back. JsonBody is the gate before parsing and relies on the buffering that BuildRequest switched
 * on.
 */
#include "libs/net/WebRequestBuilder.h"

namespace Mirabon::Net::Http {

WebRequestBuilder::Request WebRequestBuilder::BuildRequest(const std::string& method, const std::string& url,
                                                           int timeout)
{
    auto request = std::make_shared<Platform::Net::HttpRequest>(method, url);
    request->timeout = timeout;
    // JsonBody throws for a request without this flag, whatever arrived.
    request->bufferResponse = true;
    return request;
}

WebRequestBuilder::Request WebRequestBuilder::SetHeaders(Request request,
                                                         const std::map<std::string, std::string>* headers)
{
    // A null map and an empty one have the same effect.
    if (headers != nullptr) {
        for (const auto& [name, value] : *headers) {
            request->SetRequestHeader(name, value);
        }
    }
    return request;
}

WebRequestBuilder::Request WebRequestBuilder::AppendFormData(Request request, std::vector<std::uint8_t> form)
{
    request->SetUploadBody(std::move(form), "application/x-www-form-urlencoded");
    return request;
}

std::string WebRequestBuilder::JsonBody(const Request& request)
{
    // The null test must come first, as the other two read through the pointer. The response code
    // plays no part here, so checking it is up to the caller.
    if (!request || !request->bufferResponse || request->downloadedBytes.empty()) {
        throw InvalidOperationException("There is no json body to deserialize");
    }
    return request->DownloadedText();
}

} // namespace Mirabon::Net::Http

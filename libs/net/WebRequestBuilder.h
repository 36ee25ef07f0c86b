#pragma once
// Helpers that build requests of the platform's HTTP client and read their JSON
// answers; each returns the request it was given or made, so that calls chain.
// Nothing here sends anything.

#include "platform/io/serialization/ObjectJson.h"
#include "platform/net/HttpRequest.h"

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Mirabon::Net::Http {

class InvalidOperationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class WebRequestBuilder {
public:
    using Request = std::shared_ptr<Platform::Net::HttpRequest>;

    // A request with the verb, the URL, a timeout in whole seconds and a response
    // buffered in memory; no body and no headers.
    static Request BuildRequest(const std::string& method, const std::string& url, int timeout);
    // Every entry as a header, in the map's order; none leaves the request as it is.
    static Request SetHeaders(Request request, const std::map<std::string, std::string>* headers);
    // The encoded bytes of a URL-encoded form as the body.
    static Request AppendFormData(Request request, std::vector<std::uint8_t> form);

    // The buffered answer read as JSON into a new T (its engine-visible fields by name).
    template <class T>
    static std::shared_ptr<T> DeserializeJsonResponse(const Request& request)
    {
        return Platform::Io::ObjectJson::FromJson<T>(JsonBody(request));
    }

private:
    static std::string JsonBody(const Request& request);
};

} // namespace Mirabon::Net::Http

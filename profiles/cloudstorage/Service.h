#pragma once
// The HTTP base of the web flavours: it composes each request's address from the
// base address, the flavour's interface version and the endpoint, sets the
// flavour's headers and time limit, and sends, mapping a failed request onto the
// client's errors. It keeps nothing but its address and time limit, so one
// instance serves any number of requests at once.

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/net/HttpRequest.h"
#include "profiles/cloudstorage/ICloudStorageService.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quillet::CloudStorage {

class Service {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    Service(std::string uri, int timeout) : uri(std::move(uri)), timeout(timeout) {}
    virtual ~Service() = default;

    // The base address, as configured.
    std::string uri;
    // Whole seconds, handed to each request.
    int timeout;

    // The path segment of the flavour's interface version ("v2/storage").
    virtual std::string StorageVersion() const = 0;
    // What every request of the flavour carries, in order.
    virtual Headers GetHeaders() const = 0;

    // The base address without its trailing "/"s, "/", the version, "/" and the
    // endpoint, as they are (nothing is escaped). No body and no response buffer:
    // the caller attaches those.
    std::shared_ptr<Platform::Net::HttpRequest> BuildRequest(const std::string& endpoint, const std::string& method,
                                                             int timeout) const;

    // Ends when the request succeeded. An answer with an error status, or one
    // that could not be processed, fails with CloudStorageBackendException of the
    // answer's status; no answer fails with CloudStorageNetworkException; either
    // holds the failed request's record as its inner error. Cancellation passes
    // through.
    static Platform::Async::Task<> SendRequest(std::shared_ptr<Platform::Net::HttpRequest> request,
                                               ProgressSink progress,
                                               Platform::Async::CancellationToken cancellationToken);
};

} // namespace Quillet::CloudStorage

#pragma once
// The platform's HTTP client: transfers run on libcurl's multi interface, stepped
// from the main loop once per frame, so that nothing blocks and everything stays
// on the main thread. Sending is awaitable: the task ends when the transfer has
// its outcome (which the request then holds, success or failure alike), and a
// cancelled token aborts the transfer and ends the task with a cancellation.

#include "platform/async/CancellationToken.h"
#include "platform/async/Progress.h"
#include "platform/async/Task.h"
#include "platform/net/HttpRequest.h"

#include <memory>
#include <string>

namespace Platform::Net {

class HttpClient {
public:
    // Ends once the request is done; the request's progress goes to the sink each
    // frame it changes, and 1 when the transfer succeeded.
    static Async::Task<> Send(std::shared_ptr<HttpRequest> request,
                              std::shared_ptr<Async::IProgress<float>> progress = nullptr,
                              Async::CancellationToken token = {});

    // The certificates TLS peers are checked against: a PEM bundle file, or the
    // system's when empty (the default). Tests hand the client their throwaway CA.
    static void SetTrustedCertificates(const std::string& pemFile);

    // Transfers under way.
    static std::size_t ActiveCount();
};

} // namespace Platform::Net

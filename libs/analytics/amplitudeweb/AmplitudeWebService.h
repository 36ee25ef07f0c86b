#pragma once
// Posts a batch of events as JSON to the analytics vendor's HTTP API: https only,
// with the peer's certificate and host checked and no redirect followed. Only a
// 2xx answer counts as delivered: a redirect was never seen by the API.

#include "libs/analytics/amplitudeweb/AmplitudeEvent.h"

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Mirabon::Analytics::AmplitudeWeb {

// A post that failed as a web request: an HTTP error status, no connection, or
// the timeout. The response code is 0 without a response.
class WebRequestException : public std::runtime_error {
public:
    WebRequestException(std::int64_t responseCode_, const std::string& message)
        : std::runtime_error(message), responseCode(responseCode_)
    {
    }
    std::int64_t responseCode;
};

class AmplitudeWebService {
public:
    struct Settings {
        // The project's key, written into every request body; never logged.
        std::string ApiKey = "5c1b7e0a9d2f4863b0e7a1c9f5d2804b";
        // The second project's key; nothing sends it.
        std::string ExperimentalApiKey = "d0b9e16a2c7f5e3b8a4d6c1f0e9b7a25";
        // Empty unless the game's settings name the vendor's host: without an
        // endpoint and a key the client is off and nothing leaves the machine.
        std::string endpoint;
        // Seconds for the whole request.
        int timeout = 5;
        // Events between two sends after the first one.
        int minEventPerBatch = 10;
        // Most events in one request.
        int maxEventPerBatch = 30;
        // Most events kept unsent.
        int maxUnsentEventStorage = 100;
    };

    explicit AmplitudeWebService(Settings settings);

    const std::string& ApiKey() const { return settings.ApiKey; }
    const Settings& CurrentSettings() const { return settings; }

    // The request body: "api_key", then "events" in the batch's order.
    std::string Body(const std::vector<std::shared_ptr<const AmplitudeEvent>>& amplitudeEvents) const;

    // Ends with the response body; throws WebRequestException for a failed request
    // or an answer outside 2xx, std::invalid_argument for an endpoint that is not https.
    Platform::Async::Task<std::string> PostAnalytics(std::vector<std::shared_ptr<const AmplitudeEvent>> amplitudeEvents,
                                                     Platform::Async::CancellationToken cancellationToken);

private:
    Settings settings;
};

} // namespace Mirabon::Analytics::AmplitudeWeb

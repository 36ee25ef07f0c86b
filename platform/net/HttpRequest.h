#pragma once
// One HTTP request of the platform's client and, once sent, its outcome: the
// response code and headers, the buffered response body and, on failure, what
// kind of failure it was with the transfer's own message. A request is sent once.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Net {

enum class HttpResult {
    InProgress,
    Success,
    // No usable response: the host could not be reached, TLS failed, the transfer stalled or timed out.
    ConnectionError,
    // The server answered with a status of 400 or above.
    ProtocolError,
    // The response arrived but could not be processed.
    DataProcessingError,
};

class HttpRequest {
public:
    HttpRequest(std::string method, std::string url) : method(std::move(method)), url(std::move(url)) {}

    // Bounds every transfer has, whatever its caller sets: a peer that trickles
    // bytes for ever or answers with gigabytes must not hold the game.
    static constexpr int DefaultTimeoutSeconds = 300;
    static constexpr std::size_t DefaultMaxResponseBytes = 64 * 1024 * 1024;

    std::string method;
    std::string url;
    // Whole seconds for the whole transfer; 0 takes DefaultTimeoutSeconds.
    int timeout = 0;
    // Bounds for a request that has no overall timeout: the connection (TLS
    // included) and a stall with no byte moving either way. 0 sets no bound.
    int connectTimeout = 0;
    int stallTimeout = 0;
    // Only these URL schemes may be used (comma separated, as the transfer library writes them).
    std::string allowedSchemes = "http,https";
    // Redirects are never followed: a 3xx answer is the request's outcome.

    // Headers in the order they were set; setting a name again replaces its value.
    void SetRequestHeader(const std::string& name, const std::string& value);
    const std::vector<std::pair<std::string, std::string>>& RequestHeaders() const { return m_Headers; }

    // The raw upload body, with its content type sent as "Content-Type".
    bool hasUploadBody = false;
    std::vector<std::uint8_t> uploadBody;
    std::string uploadContentType;
    void SetUploadBody(std::vector<std::uint8_t> bytes, std::string contentType)
    {
        uploadBody = std::move(bytes);
        uploadContentType = std::move(contentType);
        hasUploadBody = true;
    }

    // Whether the response body is kept in memory.
    bool bufferResponse = false;
    // The most response body bytes taken, buffered or not; a longer body ends the
    // transfer as a DataProcessingError. 0 takes DefaultMaxResponseBytes.
    std::size_t maxResponseBytes = DefaultMaxResponseBytes;

    // --- the outcome ---
    HttpResult result = HttpResult::InProgress;
    std::int64_t responseCode = 0;
    std::string error;
    std::vector<std::uint8_t> downloadedBytes;
    // The headers of the final response, in the order they came.
    std::vector<std::pair<std::string, std::string>> responseHeaders;
    // A response header's value looked up without regard to case, or empty.
    std::string GetResponseHeader(const std::string& name) const;
    bool isDone() const { return result != HttpResult::InProgress; }
    // A 2xx answer: the client follows no redirect, so a 3xx holds none of the
    // peer's data though its result is Success.
    bool AnsweredWith2xx() const { return responseCode >= 200 && responseCode <= 299; }
    std::string DownloadedText() const { return std::string(downloadedBytes.begin(), downloadedBytes.end()); }
    // The transferred fraction, 0 to 1: uploads and downloads together, as far as their sizes are known.
    float progress = 0.0f;

private:
    std::vector<std::pair<std::string, std::string>> m_Headers;
};

// A request that ended without success, as a record that can be thrown: its
// outcome copied, and a message of the transfer's error text followed, on a new
// line, by the start of the response text when the body was buffered. The
// message never holds the address or the request's headers, which may carry a
// signature or a token.
class WebRequestException : public std::runtime_error {
public:
    // The longest part of a response text that goes into the message.
    static constexpr std::size_t kMessageTextLimit = 1024;

    explicit WebRequestException(const HttpRequest& request);

    HttpResult result;
    std::string error;
    // The buffered response text, whole.
    std::string text;
    std::int64_t responseCode;
    std::vector<std::pair<std::string, std::string>> responseHeaders;
    std::string GetResponseHeader(const std::string& name) const;
};

} // namespace Platform::Net

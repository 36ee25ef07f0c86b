/*
 * Sends HTTP requests through a libcurl that is opened at run time, and moves them on from the
 * main loop. Send hands the request to the one Multi, which sets up an easy handle and adds it to
 * the shared multi handle; the waiting task then steps Multi until its transfer is done. Callbacks
 * write the body, headers and progress straight into the request, and at the end the libcurl code
 * and the HTTP status become its result. As the multi handle is shared, the first request to step
 * in a frame moves the others on too.
 */
#include "platform/net/HttpClient.h"

#include "platform/async/TaskLoop.h"
#include "platform/core/SharedLibrary.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Platform::Net {

namespace {

// libcurl, and the TLS, LDAP, SSH and name libraries it brings, load with the first
// request: a program that sends none (most starts of the game) maps none of them.
struct CurlLibrary {
    // decltype uses only the types of the libcurl functions, so these members create no link to
    // the library; the pointers stay null until Load binds them.
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_global_cleanup) global_cleanup = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
    // Why it could not be loaded; empty once every entry point is found.
    std::string failure;

    static const CurlLibrary& Get()
    {
        // Loaded at the first call and kept for the rest of the run, a failed load included: it is
        // not tried again.
        static const CurlLibrary library = Load();
        return library;
    }

private:
    static CurlLibrary Load()
    {
        CurlLibrary l;
        // Static, so that the library stays open after Load returns. Its construction ends before
        // that of the table in Get, so at exit it is destroyed after the table.
        static Core::SharedLibrary library("libcurl.so.4");
        bool found = library.IsOpen();
        // Bind stands before found in the condition, so each name is looked up even after an
        // earlier one was missing.
        const auto bind = [&](auto& entry, const char* name) { found = library.Bind(entry, name) && found; };
        bind(l.global_init, "curl_global_init");
        bind(l.global_cleanup, "curl_global_cleanup");
        bind(l.multi_init, "curl_multi_init");
        bind(l.multi_cleanup, "curl_multi_cleanup");
        bind(l.multi_add_handle, "curl_multi_add_handle");
        bind(l.multi_remove_handle, "curl_multi_remove_handle");
        bind(l.multi_perform, "curl_multi_perform");
        bind(l.multi_info_read, "curl_multi_info_read");
        bind(l.easy_init, "curl_easy_init");
        bind(l.easy_cleanup, "curl_easy_cleanup");
        bind(l.easy_setopt, "curl_easy_setopt");
        bind(l.easy_getinfo, "curl_easy_getinfo");
        bind(l.easy_strerror, "curl_easy_strerror");
        bind(l.slist_append, "curl_slist_append");
        bind(l.slist_free_all, "curl_slist_free_all");
        // One missing entry point turns the whole library down; Start then refuses requests with
        // this text before it calls through any pointer.
        if (!found) {
            l.failure = library.error();
        }
        return l;
    }
};

const CurlLibrary& Curl()
{
    return CurlLibrary::Get();
}

// The certificates trusted besides the system's, kept apart from the transfers so
// that naming them loads nothing.
std::string& TrustedCertificates()
{
    static std::string trusted;
    return trusted;
}

// One request with the libcurl objects that serve it. libcurl keeps plain pointers to this object
// and to its error buffer, so it must stay at one address while the easy handle is in use; it is
// therefore held by shared pointer and not copied.
struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::shared_ptr<HttpRequest> request;
    // Starts as zeros, so that a zero first character tells Finish that libcurl left no text of
    // its own.
    char errorText[CURL_ERROR_SIZE] = {};
    bool done = false;
    // Counts body bytes whether or not they are buffered, so the limit holds in both cases.
    std::size_t received = 0;
    std::size_t limit = 0;
    bool tooLarge = false;

    ~Transfer()
    {
        // The easy handle goes before the header list: libcurl does not copy the list and may use
        // it as long as the handle refers to it.
        if (easy != nullptr) {
            Curl().easy_cleanup(easy);
        }
        if (headers != nullptr) {
            Curl().slist_free_all(headers);
        }
    }
};

// Owns the multi handle and the transfers added to it. A transfer goes through Start, then Step
// once per frame, and leaves by Finish or Abort; both mark it done, which is what Send waits for.
class Multi {
public:
    static Multi& Instance()
    {
        static Multi multi;
        // Set only after the constructor has run, so that ActiveCount can ask Made without loading
        // libcurl.
        s_Made = true;
        return multi;
    }

    // Whether a request was ever sent (and libcurl loaded).
    static bool Made() { return s_Made; }

    // A transfer that cannot begin comes back already done, with the error in its request, so Send
    // treats it like one that failed on the way. Only a transfer that libcurl accepted enters
    // m_Transfers.
    std::shared_ptr<Transfer> Start(const std::shared_ptr<HttpRequest>& request)
    {
        auto transfer = std::make_shared<Transfer>();
        transfer->request = request;
        if (!Curl().failure.empty()) {
            transfer->done = true;
            request->result = HttpResult::ConnectionError;
            request->error = Curl().failure;
            return transfer;
        }
        transfer->easy = Curl().easy_init();
        if (transfer->easy == nullptr || m_Multi == nullptr) {
            Finish(*transfer, CURLE_FAILED_INIT);
            return transfer;
        }
        if (const CURLcode refused = Configure(*transfer); refused != CURLE_OK) {
            Finish(*transfer, refused);
            return transfer;
        }
        if (Curl().multi_add_handle(m_Multi, transfer->easy) != CURLM_OK) {
            Finish(*transfer, CURLE_FAILED_INIT);
            return transfer;
        }
        // This reference keeps the transfer and its request alive while libcurl holds pointers to
        // them, even if the sender lets go.
        m_Transfers.push_back(transfer);
        return transfer;
    }

    // Moves every transfer on, once per frame however many requests ask.
    void Step()
    {
        const std::uint64_t frame = Async::TaskLoop::Instance().Frame();
        // m_Stepped marks that a step has been made at all: m_LastFrame starts at 0, so without it
        // a first request in frame 0 would count as already stepped.
        if (m_Multi == nullptr || (m_Stepped && frame == m_LastFrame)) {
            return;
        }
        m_Stepped = true;
        m_LastFrame = frame;
        int running = 0;
        Curl().multi_perform(m_Multi, &running);
        int left = 0;
        while (CURLMsg* message = Curl().multi_info_read(m_Multi, &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            const auto it = std::find_if(m_Transfers.begin(), m_Transfers.end(),
                                         [&](const auto& t) { return t->easy == message->easy_handle; });
            if (it == m_Transfers.end()) {
                continue;
            }
            // Both copies must come before Remove: the message does not survive the removal of its
            // handle, and the erase invalidates the iterator.
            const CURLcode code = message->data.result;
            auto transfer = *it;
            Remove(*transfer);
            Finish(*transfer, code);
        }
    }

    // Leaves the outcome of a finished transfer alone. Otherwise the handle is removed first, so
    // that no later step calls back into the request.
    void Abort(const std::shared_ptr<Transfer>& transfer)
    {
        if (transfer->done) {
            return;
        }
        Remove(*transfer);
        transfer->done = true;
        transfer->request->result = HttpResult::ConnectionError;
        transfer->request->error = "Request aborted";
    }

    std::size_t Count() const { return m_Transfers.size(); }

private:
    Multi()
    {
        // Calling Curl() here completes the function table before this singleton, so at exit the
        // table is destroyed later and the destructor can still call through it.
        if (Curl().failure.empty()) {
            Curl().global_init(CURL_GLOBAL_DEFAULT);
            m_Multi = Curl().multi_init();
        }
    }
    ~Multi()
    {
        if (m_Multi == nullptr) {
            return;
        }
        // The order matters: handles leave the multi handle first, because dropping the last
        // reference to a transfer cleans up its easy handle; then the multi handle goes, and the
        // global cleanup comes last.
        for (const auto& transfer : m_Transfers) {
            Curl().multi_remove_handle(m_Multi, transfer->easy);
        }
        m_Transfers.clear();
        Curl().multi_cleanup(m_Multi);
        Curl().global_cleanup();
    }

    // Takes a body up to and including the limit. With a limit of 8, chunks of 5 and 3 bytes pass,
    // since 8 is not above 8; one more byte sets tooLarge. The chunk that crosses the limit is
    // dropped whole.
    static size_t Write(char* data, size_t size, size_t count, void* user)
    {
        auto* transfer = static_cast<Transfer*>(user);
        HttpRequest* request = transfer->request.get();
        transfer->received += size * count;
        if (transfer->received > transfer->limit) {
            transfer->tooLarge = true;
            // Fewer bytes than offered: the transfer ends with a write error.
            return 0;
        }
        if (request->bufferResponse) {
            request->downloadedBytes.insert(request->downloadedBytes.end(), data, data + size * count);
        }
        return size * count;
    }

    // One header line at a time; a status line starts a new response (after a 1xx).
    static size_t Header(char* data, size_t size, size_t count, void* user)
    {
        auto* request = static_cast<HttpRequest*>(user);
        std::string line(data, size * count);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
            line.pop_back();
        }
        if (line.rfind("HTTP/", 0) == 0) {
            request->responseHeaders.clear();
            return size * count;
        }
        // Passes over the blank line that ends the headers, and a line with no name before the
        // colon.
        const auto colon = line.find(':');
        if (colon == std::string::npos || colon == 0) {
            return size * count;
        }
        // For "X: a " first and last are both 3, so the value is "a". If only blanks follow the
        // colon, first is npos and the value is empty.
        const auto first = line.find_first_not_of(" \t", colon + 1);
        const auto last = line.find_last_not_of(" \t");
        std::string value = first == std::string::npos ? std::string() : line.substr(first, last - first + 1);
        // A repeated name gets an entry of its own, in order of arrival.
        request->responseHeaders.emplace_back(line.substr(0, colon), std::move(value));
        return size * count;
    }

    static int Progress(void* user, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal, curl_off_t upNow)
    {
        auto* request = static_cast<HttpRequest*>(user);
        const curl_off_t total = downTotal + upTotal;
        // A response's size becomes known only once its headers arrive, after the
        // upload may have reached its whole: the fraction never goes back.
        if (total > 0) {
            // With 200000 bytes sent and no answer size the fraction is 1; a 6-byte answer then
            // makes it 200000 / 200006, which the max below discards.
            const float fraction =
                std::clamp(static_cast<float>(downNow + upNow) / static_cast<float>(total), 0.0f, 1.0f);
            request->progress = std::max(request->progress, fraction);
        }
        // Zero lets the transfer go on.
        return 0;
    }

    // The first failure among the options that limit where a request may go and
    // whom it trusts: the libcurl found at run time may not know one of them.
    CURLcode Configure(Transfer& transfer)
    {
        CURL* easy = transfer.easy;
        HttpRequest& request = *transfer.request;
        Curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
        CURLcode limits = Curl().easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        // Keeps the first error, with which Start ends the request before anything is sent. The
        // results of options set without this wrapper are not looked at.
        const auto limit = [&limits](CURLcode code) {
            if (limits == CURLE_OK) {
                limits = code;
            }
        };
        limit(Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, request.allowedSchemes.c_str()));
        // Redirects are not followed: a 302 comes back as the outcome, and Finish counts it as a
        // success because it is below 400.
        limit(Curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L));
        // Keeps libcurl from using signals for its time limits, since signals would concern the
        // whole process.
        Curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        limit(Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L));
        limit(Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L));
        if (const std::string& trusted = TrustedCertificates(); !trusted.empty()) {
            // The named file takes the place of libcurl's default bundle, and clearing the
            // directory below leaves that file as the only source.
            limit(Curl().easy_setopt(easy, CURLOPT_CAINFO, trusted.c_str()));
            Curl().easy_setopt(easy, CURLOPT_CAPATH, nullptr);
        }
        // Zero or less means the default limit here, while for the connect and stall limits below
        // it means that the option is not set.
        Curl().easy_setopt(
            easy, CURLOPT_TIMEOUT,
            static_cast<long>(request.timeout > 0 ? request.timeout : HttpRequest::DefaultTimeoutSeconds));
        transfer.limit = request.maxResponseBytes > 0 ? request.maxResponseBytes : HttpRequest::DefaultMaxResponseBytes;
        // A declared length past the limit is refused before any byte of the body.
        Curl().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.limit));
        if (request.connectTimeout > 0) {
            Curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeout));
        }
        // Ends a transfer that stays under one byte per second for stallTimeout seconds; a slow
        // but steady trickle is left to the overall limit.
        if (request.stallTimeout > 0) {
            Curl().easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
            Curl().easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.stallTimeout));
        }
        Curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Multi::Write);
        Curl().easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        Curl().easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Multi::Header);
        Curl().easy_setopt(easy, CURLOPT_HEADERDATA, &request);
        Curl().easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Multi::Progress);
        Curl().easy_setopt(easy, CURLOPT_XFERINFODATA, &request);
        Curl().easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

        if (request.method == "GET") {
            Curl().easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        } else if (request.method == "HEAD") {
            Curl().easy_setopt(easy, CURLOPT_NOBODY, 1L);
        } else if (request.method != "POST") {
            // Replaces only the method word: a PUT with a body still goes through the POST fields
            // below, but is sent as PUT.
            Curl().easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
        if (request.hasUploadBody || request.method == "POST") {
            // The size is given because the body may contain zero bytes. libcurl does not copy the
            // data, so uploadBody must stay unchanged until the transfer ends.
            Curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.uploadBody.size()));
            Curl().easy_setopt(easy, CURLOPT_POSTFIELDS, request.uploadBody.data());
            if (!request.uploadContentType.empty()) {
                transfer.headers =
                    Curl().slist_append(transfer.headers, ("Content-Type: " + request.uploadContentType).c_str());
            }
        }
        // No "Expect: 100-continue" round trip before a body.
        transfer.headers = Curl().slist_append(transfer.headers, "Expect:");
        for (const auto& [name, value] : request.RequestHeaders()) {
            transfer.headers = Curl().slist_append(transfer.headers, (name + ": " + value).c_str());
        }
        Curl().easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
        return limits;
    }

    // The erase may drop the last reference, so a caller that goes on using the transfer must hold
    // one itself, as Step and Abort do.
    void Remove(Transfer& transfer)
    {
        Curl().multi_remove_handle(m_Multi, transfer.easy);
        m_Transfers.erase(
            std::remove_if(m_Transfers.begin(), m_Transfers.end(), [&](const auto& t) { return t.get() == &transfer; }),
            m_Transfers.end());
    }

    // Turns the libcurl code into the request's outcome. An HTTP error is still a completed
    // transfer for libcurl, so the status decides between Success and ProtocolError: 404 gives the
    // error "HTTP/1.1 404".
    static void Finish(Transfer& transfer, CURLcode code)
    {
        HttpRequest& request = *transfer.request;
        transfer.done = true;
        if (code == CURLE_OK) {
            long status = 0;
            Curl().easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
            request.responseCode = status;
            if (status >= 400) {
                request.result = HttpResult::ProtocolError;
                request.error = "HTTP/1.1 " + std::to_string(status);
            } else {
                request.result = HttpResult::Success;
                request.progress = 1.0f;
            }
            return;
        }
        if (transfer.easy != nullptr) {
            // A failed transfer may already have a status, such as 200 when the body passed the
            // limit; it stays 0 if no answer came.
            long status = 0;
            Curl().easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
            request.responseCode = status;
        }
        // A time limit reached reads the same whichever phase it stopped, so that
        // callers can tell it from other failures by the text alone.
        if (code == CURLE_OPERATION_TIMEDOUT) {
            request.error = "Request timeout";
        } else if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            request.error = "The response body is larger than " + std::to_string(transfer.limit) + " bytes";
        } else {
            request.error =
                transfer.errorText[0] != '\0' ? std::string(transfer.errorText) : Curl().easy_strerror(code);
        }
        // A body stopped by Write arrives here as CURLE_WRITE_ERROR, so it gets the same result as
        // one refused for its declared length.
        switch (code) {
        case CURLE_WRITE_ERROR:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_FILESIZE_EXCEEDED:
            request.result = HttpResult::DataProcessingError;
            break;
        default:
            request.result = HttpResult::ConnectionError;
            break;
        }
    }

    static inline bool s_Made = false;
    CURLM* m_Multi = nullptr;
    std::vector<std::shared_ptr<Transfer>> m_Transfers;
    std::uint64_t m_LastFrame = 0;
    bool m_Stepped = false;
};

} // namespace

// Transport and HTTP failures do not throw; they end up in the request. Exceptions are left for a
// null request, one that already holds an outcome, and cancellation.
Async::Task<> HttpClient::Send(std::shared_ptr<HttpRequest> request, std::shared_ptr<Async::IProgress<float>> progress,
                               Async::CancellationToken token)
{
    if (!request) {
        throw std::invalid_argument("request");
    }
    if (request->result != HttpResult::InProgress || request->responseCode != 0) {
        throw std::logic_error("The request has already been sent");
    }
    // Checked before Multi is touched, so an already cancelled token starts nothing and loads no
    // library.
    token.ThrowIfCancellationRequested();
    Multi& multi = Multi::Instance();
    auto transfer = multi.Start(request);
    // Lies below the 0 to 1 range of progress, so the first report always goes out.
    float reported = -1.0f;
    const auto report = [&] {
        if (progress && request->progress != reported) {
            reported = request->progress;
            progress->Report(reported);
        }
    };
    // Each request's reports start from its own beginning, also when one step ends it.
    report();
    bool canceled = false;
    try {
        // The condition both drives and checks the transfer. Its captures by reference hold
        // because the locals live in the coroutine until the wait ends.
        Async::Task<> waiting = Async::WaitUntil(
            [&] {
                multi.Step();
                report();
                return transfer->done;
            },
            token);
        co_await waiting;
    } catch (const Async::OperationCanceledException&) {
        // Only noted here; the transfer is aborted below before the cancellation is thrown on.
        canceled = true;
    }
    if (canceled) {
        multi.Abort(transfer);
        throw Async::OperationCanceledException();
    }
    // Sends nothing if the last value was already reported.
    report();
}

// Read when a request is set up, so a change applies to requests started afterwards.
void HttpClient::SetTrustedCertificates(const std::string& pemFile)
{
    TrustedCertificates() = pemFile;
}

// Transfers that were refused at the start are not counted, as they never entered the list.
std::size_t HttpClient::ActiveCount()
{
    return Multi::Made() ? Multi::Instance().Count() : 0;
}

} // namespace Platform::Net

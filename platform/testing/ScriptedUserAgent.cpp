/*
 * Plays a browser with libcurl: it requests a page, reads the redirect or the HTML form in the
 * answer, and goes on to the next address until a redirect leaves the provider. SignIn and Abort
 * share one loop, Follow, and differ only in what it does with a 200 page. The libcurl callbacks
 * gather the body and the Location header for each step, and the loop picks the next request from
 * them. A transport error, an unexpected status or a page without the wanted form or link ends the
 * run with an exception.
 */
#include "platform/testing/ScriptedUserAgent.h"

#include <curl/curl.h>

#include <memory>
#include <regex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Platform::Testing {

namespace {

// What one step of Follow got back. The status is a long because curl_easy_getinfo writes a long
// for the response code.
struct Response {
    long status = 0;
    std::string location;
    std::string body;
};

// Appends, since libcurl may hand over one body in several pieces. Returning a count other than
// the one received would make libcurl fail the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user)
{
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// libcurl calls this once for each header line, line end included. "Location: /login\r\n" leaves
// "/login" in the user string; other headers leave it untouched, so it stays empty when there is
// no redirect.
size_t OnHeader(char* data, size_t size, size_t count, void* user)
{
    std::string line(data, size * count);
    if (line.size() > 9 && (line.compare(0, 9, "Location:") == 0 || line.compare(0, 9, "location:") == 0)) {
        std::string value = line.substr(9);
        const auto first = value.find_first_not_of(" \t");
        const auto last = value.find_last_not_of(" \t\r\n");
        *static_cast<std::string*>(user) = first == std::string::npos ? "" : value.substr(first, last - first + 1);
    }
    return size * count;
}

std::string Origin(const std::string& url)
{
    const auto scheme = url.find("://");
    const auto slash = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    return slash == std::string::npos ? url : url.substr(0, slash);
}

bool IsLoopbackHttp(const std::string& url)
{
    return url.rfind("http://127.0.0.1:", 0) == 0;
}

// A browser taking a redirect to a listener on this machine.
void Deliver(const std::string& url)
{
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    std::string body;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http");
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 20L);
    // Without a write function libcurl would print the listener's answer to standard output; the
    // body is gathered and dropped. The listener's HTTP status is not looked at, only a failed
    // transfer throws.
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    const CURLcode code = curl_easy_perform(curl.get());
    if (code != CURLE_OK) {
        throw std::runtime_error(std::string("user agent: ") + curl_easy_strerror(code));
    }
}

bool IsWeb(const std::string& url)
{
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

// Turns the entities listed here back into characters, for addresses taken from HTML attributes.
// The search resumes behind each replacement, so an inserted "&" is not matched again in the same
// pass: "&amp;amp;" gives "&amp;".
std::string Unescape(std::string text)
{
    for (const auto& [entity, plain] : std::vector<std::pair<std::string, std::string>>{
             {"&amp;", "&"}, {"&#x2F;", "/"}, {"&#39;", "'"}, {"&quot;", "\""}}) {
        for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at + plain.size())) {
            text.replace(at, entity.size(), plain);
        }
    }
    return text;
}

} // namespace

ScriptedUserAgent::ScriptedUserAgent(std::string caFile) : m_CaFile(std::move(caFile)) {}

std::string ScriptedUserAgent::SignIn(const std::string& authorizationUrl)
{
    return Follow(authorizationUrl, false);
}

std::string ScriptedUserAgent::Abort(const std::string& authorizationUrl)
{
    return Follow(authorizationUrl, true);
}

// Requests one address for each step and decides from the answer where to go next. Redirects are
// handled here, as libcurl does not follow them by default, so that the final one can be returned
// instead of fetched.
std::string ScriptedUserAgent::Follow(const std::string& start, bool abort)
{
    // One handle serves all steps: its cookies tie the login and consent requests to the same
    // session.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        throw std::runtime_error("no curl handle");
    }
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_CAINFO, m_CaFile.c_str());
    curl_easy_setopt(h, CURLOPT_COOKIEFILE, ""); // the cookie engine, in memory
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(h, CURLOPT_TIMEOUT, 20L);

    std::string url = start;
    std::string postBody;
    bool post = false;
    // The limit turns an endless chain of redirects or forms into an error after 20 requests.
    for (int step = 0; step < 20; ++step) {
        Response response;
        curl_easy_setopt(h, CURLOPT_URL, url.c_str());
        if (post) {
            // libcurl keeps only the pointer, so postBody lives outside the loop and must not
            // change until the transfer is over.
            curl_easy_setopt(h, CURLOPT_POSTFIELDS, postBody.c_str());
        } else {
            // The handle keeps its options between steps; this switches it back from an earlier
            // POST.
            curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
        }
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, OnBody);
        // Set anew in each step, because the response these pointers lead into lives for one step
        // only.
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &response.body);
        curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(h, CURLOPT_HEADERDATA, &response.location);
        const CURLcode code = curl_easy_perform(h);
        if (code != CURLE_OK) {
            throw std::runtime_error(std::string("user agent: ") + curl_easy_strerror(code));
        }
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
        // The redirect that answers a submitted form is fetched with GET.
        post = false;

        if (response.status >= 300 && response.status < 400 && !response.location.empty()) {
            const std::string& next = response.location;
            const bool relative = next[0] == '/';
            // Relative addresses have no scheme either, so they are told apart first; otherwise
            // "/consent" would be returned as the redirect into the app.
            if (!relative && !IsWeb(next)) {
                return next; // the redirect into the app
            }
            // Must come before the address is followed: this handle speaks HTTPS only, and the
            // listener is the end of the journey, not another page.
            if (IsLoopbackHttp(next)) {
                Deliver(next);
                return next;
            }
            url = relative ? Origin(url) + next : next;
            continue;
        }
        if (response.status != 200) {
            throw std::runtime_error("user agent: status " + std::to_string(response.status) + " at " + url);
        }
        std::smatch match;
        // An abort submits no form. It follows the first link ending in "/abort", and the
        // redirects after that lead out of the loop.
        if (abort) {
            static const std::regex abortLink("href=\"([^\"]*/abort)\"");
            if (!std::regex_search(response.body, match, abortLink)) {
                throw std::runtime_error("user agent: no abort link at " + url);
            }
            const std::string link = Unescape(match[1]);
            url = link[0] == '/' ? Origin(url) + link : link;
            continue;
        }
        static const std::regex form("<form[^>]*action=\"([^\"]*)\"");
        if (!std::regex_search(response.body, match, form)) {
            throw std::runtime_error("user agent: no form at " + url);
        }
        const std::string action = Unescape(match[1]);
        // The hidden inputs as they stand; the login form's fields filled in.
        postBody.clear();
        // Matches only inputs whose attributes stand in the order type, name, value. An input
        // named "prompt" with the value "login" adds "prompt=login"; on the login page the whole
        // body is then "prompt=login&login=kid&password=any".
        static const std::regex hidden("<input type=\"hidden\" name=\"([^\"]*)\" value=\"([^\"]*)\"");
        for (std::sregex_iterator it(response.body.begin(), response.body.end(), hidden), end; it != end; ++it) {
            postBody += (postBody.empty() ? "" : "&") + (*it)[1].str() + "=" + (*it)[2].str();
        }
        if (response.body.find("name=\"login\"") != std::string::npos) {
            postBody += "&login=kid&password=any";
        }
        url = action[0] == '/' ? Origin(url) + action : action;
        post = true;
    }
    throw std::runtime_error("user agent: too many steps from " + start);
}

// Returns whatever status the server gives, 401 included; only a failed transfer throws. A
// redirect is not followed, so its own 3xx status is the result.
long ScriptedUserAgent::GetWithBearer(const std::string& url, const std::string& token) const
{
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    CURL* h = curl.get();
    std::string body;
    const std::string header = "Authorization: Bearer " + token;
    curl_slist* headers = curl_slist_append(nullptr, header.c_str());
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_CAINFO, m_CaFile.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);
    const CURLcode code = curl_easy_perform(h);
    // libcurl does not copy the header list, so it is freed after the transfer, and before the
    // check so that the throwing path frees it too.
    curl_slist_free_all(headers);
    if (code != CURLE_OK) {
        throw std::runtime_error(std::string("user agent: ") + curl_easy_strerror(code));
    }
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    return status;
}

} // namespace Platform::Testing

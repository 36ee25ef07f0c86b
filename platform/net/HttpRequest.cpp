/*
 * Keeps a request's headers and turns a finished request into an exception. SetRequestHeader
 * checks a header before storing it, and both GetResponseHeader methods share one case-blind
 * search. The exception copies the outcome, so it stays readable after the request is gone.
 */
#include "platform/net/HttpRequest.h"

#include <algorithm>
#include <cctype>

namespace Platform::Net {

namespace {

bool SameName(const std::string& a, const std::string& b)
{
    // The size check comes first because std::equal reads b as far as a reaches. The casts matter
    // because std::tolower is undefined for a negative char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string FindHeader(const std::vector<std::pair<std::string, std::string>>& headers, const std::string& name)
{
    for (const auto& header : headers) {
        if (SameName(header.first, name)) {
            return header.second;
        }
    }
    // A missing header and one with an empty value look the same to the caller.
    return {};
}

// Cut at a code point's start, so that the message stays valid UTF-8.
std::string Bounded(const std::string& text, std::size_t limit)
{
    if (text.size() <= limit) {
        return text;
    }
    std::size_t end = limit;
    // Bytes of the form 10xxxxxx continue a code point. With limit 4 and bytes 61 62 63 E2 82 AC
    // 78, text[4] is 82 and text[3] is E2, so 3 bytes are kept. The dots come on top of the limit.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    std::string cut = text.substr(0, end);
    cut += "...";
    return cut;
}

std::string MessageOf(const HttpRequest& request)
{
    std::string message = request.error;
    if (request.bufferResponse && !request.downloadedBytes.empty()) {
        // Appended piece by piece: a temporary joined to a literal trips GCC 12's
        // overlap check (-Wrestrict) in optimised builds.
        message += '\n';
        message += Bounded(request.DownloadedText(), WebRequestException::kMessageTextLimit);
    }
    return message;
}

} // namespace

void HttpRequest::SetRequestHeader(const std::string& name, const std::string& value)
{
    // A line break would start a header of the caller's value's choosing.
    const auto unsafe = [](char c) { return c == '\r' || c == '\n' || c == '\0'; };
    if (name.empty() || std::any_of(name.begin(), name.end(), unsafe) ||
        std::any_of(value.begin(), value.end(), unsafe) || name.find(':') != std::string::npos) {
        throw std::invalid_argument("Invalid HTTP header '" + name + "'");
    }
    // The checks are done by now, so a rejected header leaves the list as it was. A replaced
    // header keeps its place and its first spelling.
    for (auto& header : m_Headers) {
        if (SameName(header.first, name)) {
            header.second = value;
            return;
        }
    }
    m_Headers.emplace_back(name, value);
}

std::string HttpRequest::GetResponseHeader(const std::string& name) const
{
    return FindHeader(responseHeaders, name);
}

WebRequestException::WebRequestException(const HttpRequest& request)
    : std::runtime_error(MessageOf(request)), result(request.result), error(request.error),
      text(request.bufferResponse ? request.DownloadedText() : std::string()), responseCode(request.responseCode),
      responseHeaders(request.responseHeaders)
{
}

std::string WebRequestException::GetResponseHeader(const std::string& name) const
{
    return FindHeader(responseHeaders, name);
}

} // namespace Platform::Net

/*
 * Replaces query strings and credential values in a message with a marker, running four
 * case-insensitive patterns in turn over a copy.
 */
#include "profiles/sync/SafeErrorText.h"

#include <regex>

namespace Quillet::Synchronization {

std::string SafeErrorText(std::string_view message)
{
    using std::regex;
    constexpr auto flags = regex::ECMAScript | regex::icase;
    static const regex query(R"((https?://[^\s"'<>?]*)\?[^\s"'<>]*)", flags);
    // The value may contain spaces, so it runs to a quote or line end and takes the scheme word
    // with it.
    static const regex authorization(R"((authorization["']?\s*[:=]\s*["']?)[^"'\r\n]*)", flags);
    static const regex bearer(R"((bearer\s+)[^\s"',;]+)", flags);
    static const regex named(
        R"(((?:access_token|refresh_token|id_token|device_secret|client_secret|secret|password|token|sig)["']?\s*[:=]\s*["']?)[^\s"'&,;}]+)",
        flags);
    std::string text(message);
    text = std::regex_replace(text, query, "$1?<redacted>");
    text = std::regex_replace(text, authorization, "$1<redacted>");
    text = std::regex_replace(text, bearer, "$1<redacted>");
    // For example, "password=abc&x=1" becomes "password=<redacted>&x=1".
    text = std::regex_replace(text, named, "$1<redacted>");
    return text;
}

} // namespace Quillet::Synchronization

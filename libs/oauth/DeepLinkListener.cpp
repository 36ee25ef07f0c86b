/*
 * Turns an address opened into the app into at most one authorization event. Addresses come from
 * the platform's activation event while the component is enabled, and on Android from the launch
 * intent at resume; both paths end in URLOpened. There the query is parsed, ignored addresses and
 * schemes are dropped, and a code or error that was not handed on before is raised. The record of
 * what was delivered stays with the component, so disabling and enabling it does not bring a spent
 * code back.
 */
#include "libs/oauth/DeepLinkListener.h"

#include "platform/core/Log.h"
#include "platform/os/AndroidBridge.h"
#include "platform/os/DeepLinks.h"
#include "platform/os/RuntimePlatform.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <optional>
#include <string_view>
#include <utility>

namespace Quillet::OAuth {

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// A malformed escape is kept as written.
std::string Decode(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            // For "%2F" this gives 2 * 16 + 15 = 47, the character "/". The two digits are then
            // skipped.
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// True for empty text too. The lambda takes an unsigned char because isspace is undefined for the
// negative values a plain char can hold.
bool Blank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The scheme of an absolute URI (RFC 3986: a letter, then letters, digits, "+",
// "-" or "."), or none when the text is no such URI.
std::optional<std::string> UriScheme(const std::string& url)
{
    // At least one character must follow the colon, and white space or a control character rules
    // the text out: neither "app:" nor "app:a b" has a scheme.
    static const std::regex absolute("^([A-Za-z][A-Za-z0-9+.-]*):[^\\s\\x00-\\x1f\\x7f]+$");
    std::smatch match;
    if (!std::regex_match(url, match, absolute)) {
        return std::nullopt;
    }
    return match[1].str();
}

} // namespace

void DeepLinkListener::IgnoreScheme(const std::string& scheme)
{
    schemesToIgnore.push_back(scheme);
}

void DeepLinkListener::IgnoreUrl(const std::string& url)
{
    urlsToIgnore.push_back(url);
}

// A code or error is recorded as delivered only after the ignore lists and the URI check have let
// the address through, so a dropped address does not use up its code.
void DeepLinkListener::URLOpened(const std::string& url)
{
    const std::string code = GetParameterValueFromUrl(url, "code");
    const std::string state = GetParameterValueFromUrl(url, "state");
    // Read only when there is no code, so a redirect with both counts as a code. Past the guard
    // below, a non-empty error means an error redirect and an empty one means a usable code.
    const std::string error = Blank(code) ? GetParameterValueFromUrl(url, "error") : std::string();
    if (Blank(code) && Blank(error)) {
        return;
    }
    Platform::Core::Log(error.empty() ? "DeepLinkListener.URLOpened: an authorization code arrived"
                                      : "DeepLinkListener.URLOpened: an authorization error arrived");
    // Whether a state came, never its value: it is what ties the redirect to its request.
    Platform::Core::Log(std::string("DeepLinkListener.URLOpened state: ") + (state.empty() ? "none" : "given"));
    if (std::find(urlsToIgnore.begin(), urlsToIgnore.end(), url) != urlsToIgnore.end()) {
        Platform::Core::Log("DeepLinkListener.URLOpened ignoring url: " + RedactUrl(url));
        return;
    }
    const auto scheme = UriScheme(url);
    if (!scheme) {
        Platform::Core::LogWarning("DeepLinkListener.URLOpened: not a valid URI: " + RedactUrl(url));
        return;
    }
    if (std::find(schemesToIgnore.begin(), schemesToIgnore.end(), *scheme) != schemesToIgnore.end()) {
        Platform::Core::Log("DeepLinkListener.URLOpened ignoring uri.Scheme: " + *scheme);
        return;
    }
    if (!error.empty()) {
        // The key is the whole address, not the error: "access_denied" with state s1 and again
        // with state s3 are two answers, and both are handed on.
        if (!m_DeliveredErrorUrls.insert(url).second) {
            Platform::Core::Log("DeepLinkListener.URLOpened: that authorization error was handed on already");
            return;
        }
        AuthorizationErrorReceived.Invoke(AuthorizationErrorEvent{error, state});
        return;
    }
    // Recorded before the event is raised, so a handler that leads back here with the same code
    // does not raise it again.
    if (!m_DeliveredCodes.insert(code).second) {
        Platform::Core::Log("DeepLinkListener.URLOpened: that authorization code was handed on already");
        return;
    }
    OnAuthCodeReceived(code, state);
}

void DeepLinkListener::OnAuthCodeReceived(const std::string& code, const std::string& state)
{
    Platform::Core::Log("OnAuthCodeReceived !");
    AuthorizationCodeReceived.Invoke(AuthorizationCodeEvent{code, state});
}

void DeepLinkListener::OnEnable()
{
    // A token of 0 stands for no subscription. Without this test a second call would add another
    // handler and overwrite the token needed to remove the first.
    if (m_Activated == 0) {
        m_Activated = Platform::Os::DeepLinks::Activated().Add([this](const std::string& url) { URLOpened(url); });
    }
}

void DeepLinkListener::OnDisable()
{
    // The token goes back to 0 in the same step, which lets the next OnEnable subscribe again.
    Platform::Os::DeepLinks::Activated().Remove(std::exchange(m_Activated, 0));
}

void DeepLinkListener::OnApplicationPause(bool paused)
{
    // Only Android hands a redirect over in the launch intent.
    if (paused || Platform::Os::Runtime::platform() != Platform::Os::RuntimePlatform::Android) {
        return;
    }
    // Declared outside the block so that the address outlives the bridge objects it is read
    // through.
    std::optional<std::string> data;
    {
        // Every bridge object is released at the end of this block, also on failure.
        using Platform::Os::AndroidBridge;
        try {
            const auto player = AndroidBridge::FindClass(AndroidBridge::PlayerClassName());
            const auto activity = player->GetStaticObject("currentActivity");
            // A missing activity or intent is carried down as null and ends as missing data,
            // without an exception.
            const auto intent = activity ? activity->CallObject("getIntent") : nullptr;
            data = intent ? intent->CallString("getDataString") : std::nullopt;
        } catch (const Platform::Os::AndroidJavaException& e) {
            Platform::Core::LogWarning(std::string("DeepLinkListener: the launch intent cannot be read: ") + e.what());
            return;
        }
    }
    if (!data || data->empty()) {
        Platform::Core::Log("DeepLinkListener: the launch intent holds no data");
        return;
    }
    Platform::Core::Log("DeepLinkListener: the launch intent holds " + RedactUrl(*data));
    // URLOpened returns without a word when it finds neither code nor error, so a malformed
    // address is reported here first.
    if (!UriScheme(*data)) {
        Platform::Core::LogWarning("DeepLinkListener: the launch intent's data is not a valid URI");
        return;
    }
    URLOpened(*data);
}

std::string DeepLinkListener::RedactUrl(const std::string& url)
{
    // The name must directly follow "?", "&" or "#", which leaves "error_code=7" readable. $1 puts
    // back the separator, the name and the "=".
    static const std::regex credential("([?&#](code|state|access_token|refresh_token|id_token|device_secret)=)[^&#]*");
    return std::regex_replace(url, credential, "$1***");
}

std::string DeepLinkListener::GetParameterValueFromUrl(const std::string& url, const std::string& name)
{
    const std::size_t question = url.find('?');
    if (question == std::string::npos || name.empty()) {
        return {};
    }
    std::string_view query(url);
    query = query.substr(question + 1);
    query = query.substr(0, query.find('#'));
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        const std::size_t eq = pair.find('=');
        // The name is decoded before it is compared, so "c%6Fde=abc" also answers to "code".
        // Without a "=" the whole pair is the name and the value is empty.
        if (Decode(pair.substr(0, eq)) == name) {
            return eq == std::string_view::npos ? std::string() : Decode(pair.substr(eq + 1));
        }
        // Without this exit the last pair would be read for ever, because npos + 1 wraps to 0.
        if (amp == std::string_view::npos) {
            break;
        }
        query = query.substr(amp + 1);
    }
    return {};
}

} // namespace Quillet::OAuth

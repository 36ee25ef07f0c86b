#include "platform/os/Browser.h"

#include "platform/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace Platform::Os {

namespace {

Browser::Opener& TestOpener()
{
    static Browser::Opener opener;
    return opener;
}

bool StartsWithNoCase(const std::string& s, const char* prefix)
{
    std::size_t i = 0;
    for (; prefix[i] != '\0'; ++i) {
        if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string Browser::EscapeDataString(const std::string& text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) && c < 0x80) {
            out.push_back(ch);
        } else if (c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

bool Browser::IsOpenable(const std::string& url)
{
    const bool controlFree = std::none_of(url.begin(), url.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
    return controlFree && (StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://") ||
                           StartsWithNoCase(url, "mailto:"));
}

bool Browser::OpenUrl(const std::string& url)
{
    if (!IsOpenable(url)) {
        Core::LogWarning("Refusing to open the address: " + url);
        return false;
    }
    if (TestOpener()) {
        return TestOpener()(url);
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Core::LogWarning(std::string("Could not open the address: ") + SDL_GetError());
        return false;
    }
    return true;
}

void Browser::SetOpenerForTesting(Opener opener) { TestOpener() = std::move(opener); }

} // namespace Platform::Os

/*
 * Filters addresses by scheme before passing them to one of three destinations: a test opener, a
 * record file or SDL. OpenUrl asks IsOpenable first, whichever destination is set. The opener, the
 * file path and the scheme list live in function-local statics shared by the whole process;
 * ResetForTesting puts all three back and is also signed up with StateReset.
 */
#include "platform/core/StateReset.h"
#include "platform/os/Browser.h"

#include "platform/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <fstream>

namespace Platform::Os {

namespace {

Browser::Opener& TestOpener()
{
    static Browser::Opener opener;
    return opener;
}

std::string& RecordFile()
{
    static std::string file;
    return file;
}

std::vector<std::string> DefaultSchemes()
{
    return {"http", "https", "mailto", "sms", "market", "amzn", "itms-apps", "macappstore", "ms-windows-store"};
}

std::vector<std::string>& Schemes()
{
    // Entries are kept in lower case, which IsOpenable relies on when it looks up a lowered
    // scheme.
    static std::vector<std::string> schemes = DefaultSchemes();
    return schemes;
}

std::string Lower(std::string s)
{
    // std::tolower is undefined for negative values other than EOF, so each byte is taken as
    // unsigned char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

} // namespace

std::string Browser::EscapeDataString(const std::string& text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // std::isalnum follows the C locale and may accept bytes from 0x80 up; the bound makes
        // sure those are escaped.
        if (std::isalnum(c) && c < 0x80) {
            out.push_back(ch);
        } else if (c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(ch);
        } else {
            out.push_back('%');
            // High half first: a space is 0x20, so it gives '2', then '0', and comes out as %20.
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

bool Browser::IsOpenable(const std::string& url)
{
    const bool controlFree =
        std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
    const std::size_t colon = url.find(':');
    // Something must follow the colon: in "https:" it stands at 5 and the size is 6, so 5 + 1 >= 6
    // refuses the address.
    if (!controlFree || colon == std::string::npos || colon + 1 >= url.size()) {
        return false;
    }
    const std::string scheme = Lower(url.substr(0, colon));
    const auto& known = Schemes();
    return std::find(known.begin(), known.end(), scheme) != known.end();
}

void Browser::AllowScheme(const std::string& scheme)
{
    const std::string lower = Lower(scheme);
    if (std::find(Schemes().begin(), Schemes().end(), lower) == Schemes().end()) {
        Schemes().push_back(lower);
    }
}

bool Browser::OpenUrl(const std::string& url)
{
    if (!IsOpenable(url)) {
        Core::LogWarning("Refusing to open the address: " + url);
        return false;
    }
    // Checked before the record file, so with both set nothing is written.
    if (TestOpener()) {
        return TestOpener()(url);
    }
    if (!RecordFile().empty()) {
        std::ofstream out(RecordFile(), std::ios::app | std::ios::binary);
        out << url << '\n';
        // A file that cannot be opened leaves the stream failed, so the caller gets false.
        return static_cast<bool>(out);
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Core::LogWarning(std::string("Could not open the address: ") + SDL_GetError());
        return false;
    }
    return true;
}

void Browser::RecordInsteadOfOpening(const std::string& file)
{
    RecordFile() = file;
}

void Browser::SetOpenerForTesting(Opener opener)
{
    TestOpener() = std::move(opener);
}

void Browser::ResetForTesting()
{
    TestOpener() = nullptr;
    RecordFile().clear();
    Schemes() = DefaultSchemes();
}

} // namespace Platform::Os

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp =
    Platform::Core::StateReset::SignUp("Platform::Os::Browser", Platform::Core::StateReset::Stage::Platform,
                                       [] { Platform::Os::Browser::ResetForTesting(); });
} // namespace

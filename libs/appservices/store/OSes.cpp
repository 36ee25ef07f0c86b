/*
 * Reads the iOS version out of the engine's system description and compares it with a dotted
 * version. Both version questions pass through RequireIOS first, so elsewhere they throw before
 * anything is parsed.
 */
#include "libs/appservices/store/OSes.h"

#include "platform/os/RuntimePlatform.h"
#include "platform/os/SystemInfo.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace com::mirabon::store {

namespace {

void RequireIOS()
{
    if (Platform::Os::Runtime::platform() != Platform::Os::RuntimePlatform::IPhonePlayer) {
        throw InvalidOperationException("Operation not meaningful on " + OSes::GetOperatingSystemVersion());
    }
}

// Splits at the dots and keeps the leading number of each part: "16.2b1.3" gives 16, 2, 3. A part
// without a leading number, or one too large for long, counts as 0, and empty text gives no parts.
std::vector<long> Parts(const std::string& version)
{
    std::vector<long> parts;
    const char* p = version.data();
    const char* end = p + version.size();
    while (p < end) {
        long value = 0;
        const auto result = std::from_chars(p, end, value);
        parts.push_back(result.ec == std::errc() ? value : 0);
        p = result.ptr;
        while (p < end && *p != '.') {
            ++p;
        }
        if (p < end) {
            ++p;
        }
    }
    return parts;
}

} // namespace

std::string OSes::GetOperatingSystemVersion()
{
    return Platform::Os::SystemInfo::operatingSystem();
}

std::string OSes::GetIOSVersionAsString()
{
    RequireIOS();
    const std::string os = GetOperatingSystemVersion();
    const std::size_t space = os.find_last_of(' ');
    return space == std::string::npos ? os : os.substr(space + 1);
}

int OSes::CompareIOSVersionTo(const std::string& to)
{
    const std::vector<long> mine = Parts(GetIOSVersionAsString());
    const std::vector<long> other = Parts(to);
    // Numbers are compared, not text, so 16.10 is above 16.9; the shorter version is padded, so
    // 16.2 equals 16.2.0.
    for (std::size_t i = 0; i < std::max(mine.size(), other.size()); ++i) {
        const long a = i < mine.size() ? mine[i] : 0;
        const long b = i < other.size() ? other[i] : 0;
        if (a != b) {
            return a < b ? -1 : 1;
        }
    }
    return 0;
}

} // namespace com::mirabon::store
